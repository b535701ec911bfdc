/*
 * Parses JSON text by recursive descent over one cursor, m_at. Value skips blanks and dispatches
 * on the next character to Object, Array, String, the three literals or Number, and each of these
 * moves the cursor past what it reads. The routine that meets a problem stores its reason in
 * m_error and every caller returns false, so Document reports that reason with the cursor's
 * position. Numbers are kept as their text and object members by name, and a lookup of a missing
 * name yields one shared value.
 */
#include "model/JsonReader.h"

#include <cstdint>

namespace mr {

namespace {

// Nesting deeper than this is no log line of ours; refusing it keeps the recursion bounded.
constexpr int kMaxDepth = 32;

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    bool Document(JsonValue& value, std::string& error)
    {
        if (!Value(value, 0)) {
            // Positions count from 1, so a failure with m_at at 4 reads "at character 5".
            error = m_error + " at character " + std::to_string(m_at + 1);
            return false;
        }
        SkipBlanks();
        // A value followed by more than blanks is refused: "1 2" fails at character 3.
        if (m_at != m_text.size()) {
            error = "text after the value at character " + std::to_string(m_at + 1);
            return false;
        }
        return true;
    }

private:
    bool Fail(const char* why)
    {
        m_error = why;
        return false;
    }
    void SkipBlanks()
    {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }
    // Consumes only a full match; substr stops at the end, so a short tail compares unequal
    // without reading past it. A word followed by letters, as in "truex", is taken, and the rest
    // fails at the next check.
    bool Take(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    bool Value(JsonValue& value, int depth)
    {
        // The top level is depth 0 and each container's elements are one deeper, so a value inside
        // 33 containers fails.
        if (depth > kMaxDepth)
            return Fail("nested too deeply");
        SkipBlanks();
        if (m_at >= m_text.size())
            return Fail("value missing");
        const char c = m_text[m_at];
        if (c == '{')
            return Object(value, depth);
        if (c == '[')
            return Array(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::kString;
            return String(value.text);
        }
        // c still holds the first character, so 't' tells true from false.
        if (Take("true") || Take("false")) {
            value.kind = JsonValue::Kind::kBool;
            value.boolean = c == 't';
            return true;
        }
        if (Take("null")) {
            value.kind = JsonValue::Kind::kNull;
            return true;
        }
        // Anything else, a stray letter included, goes to Number, which refuses it as "not a
        // value" when no digit follows.
        return Number(value);
    }

    // Reads an optional minus, digits, an optional fraction and an optional exponent, and keeps
    // the text as it stands, "-1.5e3" included, so no conversion or overflow happens here.
    bool Number(JsonValue& value)
    {
        const std::size_t start = m_at;
        auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        if (!digits())
            return Fail("not a value");
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!digits())
                return Fail("digits missing after the point");
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (!digits())
                return Fail("digits missing in the exponent");
        }
        value.kind = JsonValue::Kind::kNumber;
        value.text = std::string(m_text.substr(start, m_at - start));
        return true;
    }

    // Reads exactly four hex digits of either case, so "00e9" gives 0xE9; the length check keeps
    // the loop inside the text.
    bool Hex4(std::uint32_t& code)
    {
        if (m_at + 4 > m_text.size())
            return Fail("short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_at++];
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
                return Fail("bad \\u escape");
        }
        return true;
    }

    // Writes one to four bytes by range: 0xE9 becomes C3 A9, and 0x1F600 takes four.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Called with the cursor on the opening quote and leaves it past the closing one. Bytes from
    // 0x20 up are copied as they are, so UTF-8 text passes through unchanged, and a backslash at
    // the very end ends as "string not closed".
    bool String(std::string& out)
    {
        ++m_at;  // the opening quote
        out.clear();
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                break;
            const char e = m_text[m_at++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex4(code))
                        return false;
                    if (code >= 0xD800 && code < 0xDC00 && Take("\\u")) {
                        std::uint32_t low = 0;
                        if (!Hex4(low))
                            return false;
                        if (low >= 0xDC00 && low < 0xE000)
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
        return Fail("string not closed");
    }

    // Called on '['; after each element only ']' or ',' may follow. A trailing comma, as in
    // "[1,]", fails in Value, which finds ']' and reports "not a value".
    bool Array(JsonValue& value, int depth)
    {
        ++m_at;
        value.kind = JsonValue::Kind::kArray;
        SkipBlanks();
        if (Take("]"))
            return true;
        for (;;) {
            JsonValue item;
            if (!Value(item, depth + 1))
                return false;
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (Take("]"))
                return true;
            if (!Take(","))
                return Fail("',' or ']' expected");
        }
    }

    bool Object(JsonValue& value, int depth)
    {
        ++m_at;
        value.kind = JsonValue::Kind::kObject;
        SkipBlanks();
        if (Take("}"))
            return true;
        for (;;) {
            SkipBlanks();
            if (m_at >= m_text.size() || m_text[m_at] != '"')
                return Fail("member name expected");
            std::string key;
            if (!String(key))
                return false;
            SkipBlanks();
            if (!Take(":"))
                return Fail("':' expected");
            JsonValue member;
            if (!Value(member, depth + 1))
                return false;
            // A repeated name keeps its last value.
            value.members[key] = std::move(member);
            SkipBlanks();
            if (Take("}"))
                return true;
            if (!Take(","))
                return Fail("',' or '}' expected");
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const
{
    // A missing name gives a reference to one default-constructed value that lives for the whole
    // program, so the result never dangles.
    static const JsonValue kNone;
    const auto found = members.find(key);
    return found == members.end() ? kNone : found->second;
}

bool ParseJson(std::string_view text, JsonValue& value, std::string& error)
{
    // The value is reset first so that nothing from an earlier use mixes in; after a failure it
    // may still hold what was read before the failure.
    value = JsonValue();
    return Parser(text).Document(value, error);
}

}  // namespace mr
