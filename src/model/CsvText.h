#pragma once
// Comma-separated text as RFC 4180 has it: fields quoted only when they must be, quotes
// doubled inside a quoted field, CR LF between records. Reading also takes LF line ends
// and a leading UTF-8 byte-order mark, as files from other programs have them.
#include <string>
#include <string_view>
#include <vector>

#include "model/Message.h"

namespace mr {

struct CsvRecord {
    int line = 0;  // the text line the record starts on, from 1
    std::vector<std::string> fields;
};

struct CsvParse {
    std::vector<CsvRecord> records;
    Message error;  // empty when the whole text was read
    int errorLine = 0;
};

// Splits text into records. Blank lines are skipped. A quoted field may hold commas, line
// breaks and doubled quotes; a quote that is never closed is an error at its record's line.
CsvParse ParseCsv(std::string_view text);

// One record with its CR LF; a field is quoted when it holds a comma, a quote or a line break.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace mr
