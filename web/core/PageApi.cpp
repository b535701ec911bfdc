// The page's calls into the core: the document, its files, and the exchanges with the radio.
// Texts cross as UTF-8, lists and results as JSON; the returned texts stay valid until the
// next call.
#include <emscripten.h>
#include <sys/stat.h>

#include <string>

#include "PageDocument.h"
#include "PageHost.h"
#include "PageTexts.h"
#include "PageWords.h"
#include "WebSerialLine.h"
#include "link/ProgrammingJob.h"
#include "model/Backups.h"
#include "model/CellValue.h"
#include "model/ChannelPaste.h"
#include "model/ChirpCsv.h"
#include "model/ImageCheck.h"
#include "model/JsonText.h"
#include "model/SettingsTable.h"
#include "model/SinFile.h"
#include "model/ToneTable.h"

EM_ASYNC_JS(char*, mr_line_open, (), {
    const reason = await Module.line.open();
    return reason ? stringToNewUTF8(reason) : 0;
});

namespace mr::web {

namespace {

// The page's file system starts with a mask that leaves the files the core makes (saved
// ".sin" files, backups) unreadable; files are made rw-r--r-- as on the desktop.
const mode_t kUsualMask = ::umask(022);

PageDocument& Document()
{
    static PageDocument document;
    return document;
}

const char* Returned(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

std::string JsonList(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + JsonString(items[i]);
    return out + "]";
}

template <std::size_t N>
std::string JsonList(const char* const (&items)[N])
{
    return JsonList(std::vector<std::string>(std::begin(items), std::end(items)));
}

const char* OutcomeName(JobOutcome outcome)
{
    switch (outcome) {
        case JobOutcome::kOk:
            return "ok";
        case JobOutcome::kFailed:
            return "failed";
        case JobOutcome::kCancelled:
            return "cancelled";
        case JobOutcome::kUnchanged:
            return "unchanged";
        case JobOutcome::kDeclined:
            return "declined";
    }
    return "failed";
}

// The port the page holds, opened when the job opens its line: Web Serial's open can fail
// (the port held by another tab or program) and says why.
OpenedLine OpenPagePort(const std::string&, const LineTimeouts& timeouts)
{
    OpenedLine opened;
    if (char* reason = mr_line_open()) {
        opened.error = Message(std::string(reason));
        opened.failure = PortFailure::kOther;
        std::free(reason);
        return opened;
    }
    opened.line = std::make_unique<WebSerialLine>(timeouts);
    opened.device = "Web Serial";
    opened.failure = PortFailure::kNone;
    return opened;
}

}  // namespace

}  // namespace mr::web

using namespace mr;
using namespace mr::web;

extern "C" {

// The catalogue of the reader's language (see PageWords.h).
EMSCRIPTEN_KEEPALIVE int mr_page_words(const char* json)
{
    return LoadPageWords(json) ? 1 : 0;
}

// One word of the core (a column title, a cell's word, a list item) in the reader's language.
EMSCRIPTEN_KEEPALIVE const char* mr_page_tr(const char* context, const char* text)
{
    return Returned(PageTr(context, text));
}

// The page's own words in the reader's language, by their source text.
EMSCRIPTEN_KEEPALIVE const char* mr_page_texts()
{
    std::string out = "{";
    for (const char* text : kPageTexts)
        out += (out.size() > 1 ? "," : "") + JsonString(text) + ":" + JsonString(PageTr("Web", text));
    return Returned(out + "}");
}

// The fixed lists of the form: column titles, bands, PTT-ID items, models, tones, flag items.
EMSCRIPTEN_KEEPALIVE const char* mr_page_lists()
{
    std::vector<std::string> tones;
    for (int i = 0; i < ToneTable::Instance().Count(); ++i)
        tones.push_back(ToneTable::Instance().At(i));
    std::string flags = "{";
    for (int col = kColBusyLock; col <= kColScanAdd; ++col)
        flags += (col > kColBusyLock ? ",\"" : "\"") + std::to_string(col) + "\":" + JsonList(FlagItems(col));
    flags += "}";
    return Returned("{\"columns\":" + JsonList(kColumnHeaders) + ",\"bands\":" + JsonList(kBandItems) +
                    ",\"ptt\":" + JsonList(kPttIdItems) + ",\"models\":" + JsonList(kModelItems) +
                    ",\"tones\":" + JsonList(tones) + ",\"flags\":" + flags + "}");
}

// The form: the 16 rows of texts and the header fields.
EMSCRIPTEN_KEEPALIVE const char* mr_page_state()
{
    const PageDocument& document = Document();
    std::string rows = "[";
    for (int ch = 0; ch < kChannels; ++ch) {
        const ChannelRow& row = document.rows[static_cast<std::size_t>(ch)];
        rows += (ch ? "," : "") + JsonList(std::vector<std::string>(row.begin(), row.end()));
    }
    rows += "]";
    const HeaderFields& h = document.header;
    return Returned("{\"rows\":" + rows + ",\"header\":{\"model\":" + std::to_string(h.modelIndex) +
                    ",\"band\":" + std::to_string(h.bandIndex) + ",\"ptt\":" + std::to_string(h.pttIdIndex) +
                    ",\"commandWord\":" + JsonString(h.commandWord) + ",\"ani\":" + JsonString(h.ani) + "}}");
}

// The three settings panels: each row of the settings table with its panel (0 optional
// functions, 1 side keys, 2 DTMF), its name and items in the reader's language, and the
// position the image gives it (a check box: 0 off, 1 on).
EMSCRIPTEN_KEEPALIVE const char* mr_page_settings()
{
    const SettingsState state = SettingsFromImage(Document().image);
    std::string out = "[";
    for (const SettingRow& row : SettingRows()) {
        std::vector<std::string> items;
        if (row.items) {
            for (int i = 0; i < SettingPositionCount(row); ++i)
                items.push_back(PageTr(kSettingsContext, SettingPositionText(row, i)));
        }
        out += (out.size() > 1 ? "," : "") + std::string("{\"panel\":") + std::to_string(static_cast<int>(row.dialog)) +
               ",\"key\":" + JsonString(row.key) + ",\"name\":" + JsonString(PageTr(kSettingsContext, row.key)) +
               ",\"check\":" + (row.items ? "false" : "true") + ",\"items\":" + JsonList(items) +
               ",\"position\":" + std::to_string(SettingPositionIn(row, state)) + "}";
    }
    return Returned(out + "]");
}

// A settings panel's OK: positions holds its controls' positions, comma-separated, in the
// table's order; the panel's bytes are stored as the window's dialog stores them.
EMSCRIPTEN_KEEPALIVE void mr_page_apply_settings(int panel, const char* positions)
{
    if (panel < 0 || panel >= kSettingDialogCount)
        return;
    const auto dialog = static_cast<SettingDialog>(panel);
    SettingsState state = SettingsFromImage(Document().image);
    const char* next = positions;
    for (const SettingRow& row : SettingRows()) {
        if (row.dialog != dialog)
            continue;
        char* end = nullptr;
        const long position = std::strtol(next, &end, 10);
        if (end == next)
            return;  // fewer positions than controls: nothing is stored
        if (position >= -1 && position < SettingPositionCount(row))
            SetSettingPosition(row, state, static_cast<int>(position));
        next = *end == ',' ? end + 1 : end;
    }
    Document().Record();
    StoreSettingsDialog(Document().image, dialog, state);
    Document().Settle();
}

// A cell's editor closed: the row as it is now and the messages to show, in order.
EMSCRIPTEN_KEEPALIVE const char* mr_page_commit(int ch, int col, const char* text, int enter)
{
    const CellCommit commit = CommitCell(Document(), ch, col, text, enter != 0);
    std::string messages = "[";
    for (std::size_t i = 0; i < commit.messages.size(); ++i) {
        const MessageSpec box = CellMessageSpec(commit.messages[i]);
        messages += std::string(i ? "," : "") + "{\"text\":" + JsonString(PageTr("Channel", box.text)) +
                    ",\"caption\":" + JsonString(box.caption ? PageTr("Channel", box.caption) : std::string()) +
                    ",\"icon\":\"" + (box.icon == MessageIcon::kInformation ? "information" : "warning") + "\"}";
    }
    messages += "]";
    const ChannelRow& row = Document().rows[static_cast<std::size_t>(ch >= 1 && ch <= kChannels ? ch - 1 : 0)];
    return Returned("{\"row\":" + JsonList(std::vector<std::string>(row.begin(), row.end())) +
                    ",\"messages\":" + messages + ",\"keepOpen\":" + (commit.keepEditorOpen ? "true" : "false") + "}");
}

// The channels as a CHIRP CSV list: {"text", "leftOut": [why a channel was left out]}.
EMSCRIPTEN_KEEPALIVE const char* mr_page_export_csv()
{
    ChannelTable table;
    for (int ch = 1; ch <= kChannels; ++ch)
        table[static_cast<std::size_t>(ch - 1)] = Document().rows[static_cast<std::size_t>(ch - 1)];
    const ChirpExport exported = ExportChirpCsv(table);
    std::vector<std::string> leftOut;
    for (const ChirpLeftOut& left : exported.leftOut)
        leftOut.push_back(PageMessage(LeftOutMessage(left)));
    return Returned("{\"text\":" + JsonString(exported.text) + ",\"leftOut\":" + JsonList(leftOut) + "}");
}

// Takes a CHIRP CSV list into the table with the cell checks of typing it in: {"error" (the
// list as a whole unreadable: nothing taken), "taken", "problems" and "notes"}.
EMSCRIPTEN_KEEPALIVE const char* mr_page_import_csv(const char* text)
{
    PageDocument& document = Document();
    ChannelTable table;
    for (int ch = 1; ch <= kChannels; ++ch)
        table[static_cast<std::size_t>(ch - 1)] = document.rows[static_cast<std::size_t>(ch - 1)];
    const ChirpImport imported = ImportChirpCsv(text, table, document.header.bandIndex, false);
    std::vector<std::string> problems;
    std::vector<std::string> notes;
    if (imported.fileError.empty()) {
        document.Record();
        for (int ch = 1; ch <= kChannels; ++ch) {
            if (imported.changed[static_cast<std::size_t>(ch - 1)])
                document.rows[static_cast<std::size_t>(ch - 1)] = imported.table[static_cast<std::size_t>(ch - 1)];
        }
        document.Settle();
        for (const ChirpProblem& problem : imported.problems)
            problems.push_back(PageMessage(ProblemMessage(problem)));
        for (const ChirpNote& note : imported.assumed)
            notes.push_back(PageMessage(NoteMessage(note)));
        for (const ChirpNote& note : imported.ignored)
            notes.push_back(PageMessage(NoteMessage(note)));
    }
    return Returned("{\"error\":" + JsonString(imported.fileError.empty() ? "" : PageMessage(imported.fileError)) +
                    ",\"taken\":" + std::to_string(imported.taken) + ",\"problems\":" + JsonList(problems) +
                    ",\"notes\":" + JsonList(notes) + "}");
}

// A header field changed: "model", "band", "ptt" (list positions) or "commandWord", "ani".
EMSCRIPTEN_KEEPALIVE void mr_page_header(const char* field, const char* value)
{
    Document().Record();
    HeaderFields& h = Document().header;
    const std::string name = field;
    if (name == "model")
        h.modelIndex = std::atoi(value);
    else if (name == "band")
        h.bandIndex = std::atoi(value);
    else if (name == "ptt")
        h.pttIdIndex = std::atoi(value);
    else if (name == "commandWord")
        h.commandWord = value;
    else if (name == "ani")
        h.ani = value;
    Document().Settle();
}

// Undoes or redoes the last step; false when there is none.
EMSCRIPTEN_KEEPALIVE int mr_page_undo()
{
    return Document().Undo() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int mr_page_redo()
{
    return Document().Redo() ? 1 : 0;
}

// Channels first..last as tab-separated rows, as a spreadsheet takes them (the table's words).
EMSCRIPTEN_KEEPALIVE const char* mr_page_copy(int first, int last)
{
    ChannelTable table;
    for (int ch = 1; ch <= kChannels; ++ch)
        table[static_cast<std::size_t>(ch - 1)] = Document().rows[static_cast<std::size_t>(ch - 1)];
    std::vector<int> channels;
    for (int ch = std::max(first, 1); ch <= std::min(last, kChannels); ++ch)
        channels.push_back(ch);
    return Returned(ChannelsAsText(table, channels));
}

// Pasted channels from channel first on, each value checked as typing it would be:
// {"error" (nothing pasted), "problems": the rows left out and why}.
EMSCRIPTEN_KEEPALIVE const char* mr_page_paste(int first, const char* text)
{
    PageDocument& document = Document();
    ChannelTable table;
    for (int ch = 1; ch <= kChannels; ++ch)
        table[static_cast<std::size_t>(ch - 1)] = document.rows[static_cast<std::size_t>(ch - 1)];
    const ChirpImport pasted = PasteChannels(text, table, first, document.header.bandIndex);
    std::vector<std::string> problems;
    if (pasted.fileError.empty()) {
        document.Record();
        for (int ch = 1; ch <= kChannels; ++ch) {
            if (pasted.changed[static_cast<std::size_t>(ch - 1)])
                document.rows[static_cast<std::size_t>(ch - 1)] = pasted.table[static_cast<std::size_t>(ch - 1)];
        }
        document.Settle();
        for (const ChirpProblem& problem : pasted.problems)
            problems.push_back(PageMessage(ProblemMessage(problem)));
    }
    return Returned("{\"error\":" + JsonString(pasted.fileError.empty() ? "" : PageMessage(pasted.fileError)) +
                    ",\"problems\":" + JsonList(problems) + "}");
}

// A new document: the default image shown.
EMSCRIPTEN_KEEPALIVE void mr_page_new()
{
    Document().image = NewDocumentImage();
    Document().Display();
}

// Opens a ".sin" file of the page's file system; "" or why it could not be read.
EMSCRIPTEN_KEEPALIVE const char* mr_page_open(const char* path)
{
    RadioImage image{};
    Message error;
    if (!LoadSinFile(path, image, error))
        return Returned(PageMessage(error));
    Document().image = image;
    Document().Display();
    return Returned("");
}

// Stores the form into the image and saves it as a ".sin" file; "" or why it failed.
EMSCRIPTEN_KEEPALIVE const char* mr_page_save(const char* path)
{
    Document().Store();
    Message error;
    if (!SaveSinFile(path, Document().image, error))
        return Returned(PageMessage(error));
    return Returned("");
}

// The document's 1024 bytes (after the last store).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mr_page_image()
{
    return Document().image.data();
}

// The check before a write: the form stored into the image, then the radio's band and model
// and the general slips looked for. {"errors": any finding an error, "lines": each finding
// as the reader reads it}.
EMSCRIPTEN_KEEPALIVE const char* mr_page_check()
{
    Document().Store();
    const std::vector<Finding> findings = CheckImage(Document().image, {});
    std::vector<std::string> lines;
    for (const Finding& finding : findings)
        lines.push_back(PageMessage(FindingLine(finding)));
    return Returned(std::string("{\"errors\":") + (HasErrors(findings) ? "true" : "false") +
                    ",\"lines\":" + JsonList(lines) + "}");
}

// Reads the radio into the document, or stores the form and writes it (kept first as a copy
// in backupFolder when one is given, checked after writing). The port is the page's line.
// Returns {"outcome", "message", "backup", "durationMs"}; a completed read is shown in the form.
EMSCRIPTEN_KEEPALIVE const char* mr_page_run(int write, const char* backupFolder)
{
    PageDocument& document = Document();
    JobOptions options;
    options.direction = write ? TransferDirection::kWrite : TransferDirection::kRead;
    options.port = "web";
    options.opener = OpenPagePort;
    options.source = "web";
    const std::string commandWord = document.header.commandWord;
    options.commandWord = FixedCommandWord(commandWord);
    if (write) {
        document.Store();
        options.backup = backupFolder != nullptr && *backupFolder != '\0';
        if (options.backup)
            options.backupFolder = backupFolder;
    }
    PageHost host;
    const JobResult result = RunProgrammingJob(options, host, document.image);
    if (!write && result.outcome == JobOutcome::kOk) {
        document.image = result.image;
        document.Display();
    }
    return Returned(std::string("{\"outcome\":\"") + OutcomeName(result.outcome) + "\",\"message\":" +
                    JsonString(result.message.empty() ? std::string() : PageMessage(result.message)) +
                    ",\"backup\":" + JsonString(result.backupFile.string()) +
                    ",\"durationMs\":" + std::to_string(result.duration.count()) + "}");
}

}  // extern "C"
