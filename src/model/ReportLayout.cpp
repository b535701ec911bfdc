#include "model/ReportLayout.h"

#include "model/SettingsTable.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

constexpr int kCellsAcross = 80;
constexpr int kReservedTwips = 900;  // right of the 80 cells: room for the last column
constexpr int kLinesDown = 45;
constexpr double kTitleScale = 1.4;
constexpr double kGapScale = 1.2;  // the step before the model line and the table header

// Left edges, in cells, of the settings' two columns, the heading, the title (from the
// centre) and the table's columns 0 to 8 (titles and cells alike).
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 38;
constexpr int kHeadingCell = 5;
constexpr int kTitleBackCells = 14;
constexpr int kColumnCells[kTableColumns] = {1, 5, 17, 31, 41, 51, 61, 70, 80};

// Labels, trailing blanks included: the value follows each directly.
constexpr const char* kTitle = MR_TR_NOOP("Report", "整机设置");
constexpr const char* kHeading = MR_TR_NOOP("Report", "功能设置:");
constexpr const char* kModelLabel = MR_TR_NOOP("Report", "型号:               ");
constexpr const char* kBandLabel = MR_TR_NOOP("Report", "频段:          ");
constexpr const char* kSideKey2Title = MR_TR_NOOP("Report", "    侧键功能 2   ");
constexpr const char* kSideKey3Title = MR_TR_NOOP("Report", "    侧键功能 3   ");
constexpr const char* kChannelsHeading = MR_TR_NOOP("Report", "信道:");

// Where the settings go, row by row: the left and right column's setting by key (nullptr for
// none). Each shows its row's report label and value (SettingsTable.h).
struct SettingsLine {
    const char* left;
    const char* right;
};
constexpr SettingsLine kReportPlacement[] = {
    {"timeout", "power"}, {"squelch", "alarm"}, {"voice", "scrambler"}, {"vox", nullptr}};
// Below them, under the side keys' two titles, each key's presses.
constexpr SettingsLine kSideKeyPlacement[] = {{"side-key-2-short", "side-key-3-short"},
                                              {"side-key-2-long", "side-key-3-long"}};

// The table's titles as the report may word them shorter than the grid does: each title
// stands over its column and must end before the next one begins, so a language with longer
// words needs shorter ones here (listed for the catalogue; the titles themselves come from the
// grid).
[[maybe_unused]] constexpr const char* kShortTitles[] = {
    MR_TR_NOOP("Report", "频道"),     MR_TR_NOOP("Report", "接收信令"), MR_TR_NOOP("Report", "发射信令"),
    MR_TR_NOOP("Report", "繁忙锁定"), MR_TR_NOOP("Report", "发射功率"), MR_TR_NOOP("Report", "宽/窄"),
    MR_TR_NOOP("Report", "扫描添加")};

// The table's titles, column by column: the grid's own except those of the two frequency
// columns.
ChannelRow TableTitles(const ChannelRow& grid)
{
    ChannelRow titles = grid;
    titles[kColRxFreq] = "Rx(MHz)";
    titles[kColTxFreq] = "Tx(MHz)";
    return titles;
}

// A step down by a fraction of a line, computed in double and truncated toward zero.
int StepDown(int y, double step)
{
    return static_cast<int>(y - step);
}

// A word as the reader reads it: the report's own words, a list's items and the table's
// titles go through the reader's language when one is given.
std::string ReportWord(const ReportSource& source, const char* context, const std::string& text)
{
    return source.words ? source.words(context, text) : text;
}

// A word the report may put its own way (where its lines are narrower), else as the given
// context has it.
std::string ReportValue(const ReportSource& source, const char* context, const std::string& text)
{
    const std::string own = ReportWord(source, "Report", text);
    return own != text ? own : ReportWord(source, context, text);
}

}  // namespace

ReportMeasures MeasureReportPage(const ReportPage& page)
{
    ReportMeasures m;
    if (page.dpiX <= 0 || page.dpiY <= 0)
        return m;
    const long long width = page.right - page.left;
    const long long height = page.bottom - page.top;
    m.cellWidth = static_cast<int>((width * kTwipsPerInch / page.dpiX - kReservedTwips) / kCellsAcross);
    m.charHeight = static_cast<int>(height / kLinesDown * kTwipsPerInch / page.dpiY);
    m.centre = static_cast<int>(static_cast<long long>(page.right / 2) * kTwipsPerInch / page.dpiX);
    m.title = {static_cast<int>(-m.charHeight * kTitleScale), static_cast<int>(m.cellWidth * kTitleScale)};
    m.body = {-m.charHeight, m.cellWidth};
    return m;
}

ReportSource ReportSourceFromImage(const RadioImage& image)
{
    ReportSource source;
    source.image = image;
    const HeaderFields header = HeaderFromImage(image);
    if (header.modelIndex >= 0 && header.modelIndex < kModelItemCount)
        source.model = kModelItems[header.modelIndex];
    if (header.bandIndex >= 0 && header.bandIndex < kBandCount)
        source.band = kBandItems[header.bandIndex];
    for (int c = 0; c < kTableColumns; ++c)
        source.cells[0][static_cast<std::size_t>(c)] = kColumnHeaders[c];
    for (int n = 1; n <= kChannelCount; ++n)
        source.cells[static_cast<std::size_t>(n)] = ChannelRowTexts(image, n);
    return source;
}

std::vector<std::array<std::string, 2>> ReportSettingsRows(const ReportSource& source)
{
    auto label = [&source](const char* text) { return ReportWord(source, "Report", text); };
    auto setting = [&source, &label](const char* key) -> std::string {
        const SettingRow* row = key ? FindSettingRow(key) : nullptr;
        if (!row)
            return {};
        const std::string value = row->reportText(source.image);
        return label(row->reportLabel) + (row->reportWords ? ReportValue(source, row->reportWords, value) : value);
    };
    std::vector<std::array<std::string, 2>> rows = {
        {label(kModelLabel) + source.model, label(kBandLabel) + source.band}};
    for (const SettingsLine& line : kReportPlacement)
        rows.push_back({setting(line.left), setting(line.right)});
    rows.push_back({label(kSideKey2Title), label(kSideKey3Title)});
    for (const SettingsLine& line : kSideKeyPlacement)
        rows.push_back({setting(line.left), setting(line.right)});
    return rows;
}

std::vector<ReportItem> LayOutReport(const ReportSource& source, const ReportMeasures& measures,
                                     const ReportLineHeights& lines)
{
    const int w = measures.cellWidth;
    const int L = lines.body;
    auto label = [&source](const char* text) { return ReportWord(source, "Report", text); };
    ChannelRow titles;
    for (std::size_t c = 0; c < titles.size(); ++c)
        titles[c] = ReportValue(source, "Channel", source.cells[0][c]);

    std::vector<ReportItem> items;
    auto draw = [&items](int x, int y, std::string text) {
        items.push_back({ReportFont::kBody, x, y, std::move(text)});
    };

    int y = -(lines.title / 2);
    items.push_back({ReportFont::kTitle, measures.centre - kTitleBackCells * w, y, label(kTitle)});
    y -= lines.title;
    draw(kHeadingCell * w, y, label(kHeading));
    y = StepDown(y, kGapScale * L);
    bool first = true;
    for (auto& [left, right] : ReportSettingsRows(source)) {
        if (!first)
            y -= L;
        first = false;
        draw(kLeftColumn * w, y, std::move(left));
        if (!right.empty())
            draw(kRightColumn * w, y, std::move(right));
    }
    y -= 2 * L;
    draw(kLeftColumn * w, y, label(kChannelsHeading));
    y = StepDown(y, kGapScale * L);
    // Each title at its column's left edge, as the cells below it: titles spaced out in one
    // text would stand over other columns in any font but the one they were spaced for.
    const ChannelRow header = TableTitles(titles);
    for (int c = 0; c < kTableColumns; ++c)
        draw(kColumnCells[c] * w, y, header[static_cast<std::size_t>(c)]);
    for (int r = 1; r < kTableRows; ++r) {
        y -= L;
        const ChannelRow& row = source.cells[static_cast<std::size_t>(r)];
        for (int c = 0; c < kTableColumns; ++c) {
            const std::string cell =
                c == kColChannel ? row[0] : ReportWord(source, "Channel", row[static_cast<std::size_t>(c)]);
            draw(kColumnCells[c] * w, y, c == kColChannel ? cell : cell + " ");
        }
    }
    return items;
}

}  // namespace mr
