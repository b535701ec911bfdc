/*
 * Splits comma-separated text into records of fields, and builds one record line back from a list
 * of fields. ParseCsv walks the text once with a single index. It collects each field either as a
 * quoted run or as plain characters up to a comma or line end. It also keeps a line counter so
 * each record knows the line it starts on. CsvLine quotes a field only when its characters require
 * it.
 */
#include "model/CsvText.h"

#include "model/TrNoop.h"

namespace mr {

CsvParse ParseCsv(std::string_view text)
{
    CsvParse result;
    // The byte-order mark is dropped so it does not end up at the front of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (i < text.size() && text[i] == '"') {
                // Quoted field: runs to the quote that is not doubled.
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        // A line break inside quotes belongs to the field but still advances the
                        // line counter, so later records keep their true line numbers.
                        if (c == '\n')
                            ++line;
                        field += c;
                    }
                }
                if (!closed) {
                    result.error = Message::Of("Csv", MR_TR_NOOP("Csv", "a quoted field is not closed"));
                    result.errorLine = record.line;
                    return result;
                }
            }
            // The unquoted part (or what follows a closing quote) up to the separator.
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            record.fields.push_back(std::move(field));
            field.clear();
            if (i >= text.size()) {
                endOfRecord = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                // CR LF, a lone CR and a lone LF each end the record and count as one line.
                if (text[i] == '\r')
                    ++i;
                if (i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A record made of one empty field is dropped, whether it came from a blank line or from a
        // lone pair of quotes.
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank)
            result.records.push_back(std::move(record));
    }
    return result;
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out += ',';
        const std::string& f = fields[k];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        // Example: the field say "hi" is written as "say ""hi"""; an empty field needs no quotes
        // and is written as nothing.
        out += '"';
        for (const char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

}  // namespace mr
