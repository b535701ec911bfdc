#pragma once
// The one-page settings report as the list of texts to draw, in drawing order. Positions are
// in twips (1/1440 inch) from the top-left corner of the printable area, x growing to the
// right and y growing upward, so every line lies at a negative y. Each text is drawn left-
// and top-aligned at its point. Painting it is the print library's job.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/FormTexts.h"
#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

inline constexpr int kTwipsPerInch = 1440;

// The printable area in device pixels and the device's pixels per inch.
struct ReportPage {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int dpiX = 0;
    int dpiY = 0;
};

// A font's requested size in twips: a negative height asks for that character height (the
// em, without internal leading); width is the average character width.
struct ReportFontSize {
    int height = 0;
    int width = 0;
    bool operator==(const ReportFontSize&) const = default;
};

// What the page gives the report, in twips.
struct ReportMeasures {
    int cellWidth = 0;   // w: one of 80 character cells across the page, 900 twips set aside
    int charHeight = 0;  // h: a 45th of the page height
    int centre = 0;      // c: the middle of the page
    ReportFontSize title;
    ReportFontSize body;
};
ReportMeasures MeasureReportPage(const ReportPage& page);

// Line heights of the two fonts as measured on the device (text height plus external
// leading), in twips.
struct ReportLineHeights {
    int title = 0;
    int body = 0;
};

enum class ReportFont { kTitle, kBody };

struct ReportItem {
    ReportFont font = ReportFont::kBody;
    int x = 0;
    int y = 0;
    std::string text;
    bool operator==(const ReportItem&) const = default;
};

// The channel table as the form's grid holds it: row 0 the column titles, rows 1 to 16 the
// channels, column 0 the channel number.
using ReportCells = std::array<ChannelRow, kTableRows>;

// What the report shows: the radio-wide settings from the image, the model and band as
// the form's lists have them selected (empty when a list has no selection) and the channel
// table from the form's cells, edits not yet stored included.
//
// words gives each of the report's own words (its labels, the table's titles and cell words,
// the settings' items) as the reader reads them: the text of the context it is marked with
// ("Report", "Channel", "Settings") in the chosen language. Unset, the report keeps the
// program's own words.
using ReportWords = MessageWords;
struct ReportSource {
    RadioImage image{};
    std::string model;
    std::string band;
    ReportCells cells;
    ReportWords words;
};

// The report of an image as the form would show it right after opening it.
ReportSource ReportSourceFromImage(const RadioImage& image);

// The radio-wide settings as the report lists them, row by row: the left and right
// column's label with its value (the right one empty where a row has one setting).
std::vector<std::array<std::string, 2>> ReportSettingsRows(const ReportSource& source);

std::vector<ReportItem> LayOutReport(const ReportSource& source, const ReportMeasures& measures,
                                     const ReportLineHeights& lines);

}  // namespace mr
