#pragma once
// Reading back the JSON this program writes (one object per line of a log): objects, arrays,
// strings, numbers, true, false and null. Numbers are kept as their text.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

struct JsonValue {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
    Kind kind = Kind::kNull;
    bool boolean = false;
    std::string text;  // a string's characters (UTF-8), or a number as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // The member named key, or a null value when there is none (or this is no object).
    const JsonValue& operator[](const std::string& key) const;
};

// Parses text as exactly one JSON value (white space around it allowed). False with a short
// reason when it is anything else.
bool ParseJson(std::string_view text, JsonValue& value, std::string& error);

}  // namespace mr
