#pragma once
// The page's words in the reader's language: the catalogue of the chosen language, as the
// build converted it from the program's catalogues, looked up by context and source text.
#include <string>
#include <string_view>

#include "model/Message.h"

namespace mr::web {

// Replaces the catalogue with the one in json ({"context": {"source": "translation"}});
// false (the catalogue left empty: every text as written) when json is no such object.
bool LoadPageWords(std::string_view json);

// The text of context as the reader reads it; the text itself when the catalogue has none.
std::string PageTr(const char* context, const std::string& text);

// A message in the reader's language.
std::string PageMessage(const Message& message);

}  // namespace mr::web
