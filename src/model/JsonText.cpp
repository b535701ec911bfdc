#include "model/JsonText.h"

#include <nlohmann/json.hpp>

namespace mr {

std::string JsonString(const std::string& text)
{
    // A byte that is no UTF-8 becomes U+FFFD: strict readers refuse invalid UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace mr
