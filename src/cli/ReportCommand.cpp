/*
 * Carries out the report command: it loads one image file and writes its report as a PDF with -o,
 * as plain text on stdout with --text, or both. Options are checked first; then the image is
 * loaded, and the output is checked not to be that input. The PDF and the text come from one
 * ReportSource whose words are translated for display.
 */
#include <cstdio>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/DisplayWord.h"
#include "frontend/Translations.h"
#include "model/ReportLayout.h"
#include "config/ConfigFile.h"
#include "model/SinFile.h"
#include "print/ReportPdfFile.h"

namespace mr::cli {

namespace {

// The drawn texts alone: their positions depend on the page, the texts do not.
std::string ReportText(const ReportSource& source)
{
    std::string out;
    // Default measures and line heights suffice, since only each item's text is kept, one per
    // line.
    for (const ReportItem& item : LayOutReport(source, ReportMeasures{}, ReportLineHeights{}))
        out += item.text + '\n';
    return out;
}

}  // namespace

int RunReportCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {"-o", "--page"}, {"--text"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "report needs exactly one FILE.sin"));
    const bool text = parsed.flags.count("--text") > 0;
    const auto output = parsed.values.find("-o");
    if (!text && output == parsed.values.end())
        return UsageError(TrUtf8("Cli", "report needs -o OUT.pdf or --text"));
    if (output != parsed.values.end() && output->second.empty())
        return UsageError(TrUtf8("Cli", "report needs a file name after -o"));
    // A4 unless --page says letter. Any other value, "A4" included, is a usage error.
    ReportPaper paper = ReportPaper::kA4;
    if (const auto page = parsed.values.find("--page"); page != parsed.values.end()) {
        if (page->second == "letter")
            paper = ReportPaper::kLetter;
        else if (page->second != "a4")
            return UsageError(TrUtf8("Cli", "--page takes a4 or letter"));
    }

    RadioImage image{};
    Message error;
    if (!LoadImageFile(parsed.positional[0], image, error)) {
        return Fail(error);
    }
    if (output != parsed.values.end() && !CheckOutputIsNoInput(output->second, {parsed.positional[0]}, error)) {
        return Fail(error);
    }
    ReportSource source = ReportSourceFromImage(image);
    // Drawn and listed in the chosen language, as the window prints it.
    source.words = [](const char* context, const std::string& word) {
        return DisplayWord(context, word).toStdString();
    };
    std::string pdfError;  // in the interface language already
    // The PDF is written before the text, so a PDF failure stops the command before any text
    // reaches stdout.
    if (output != parsed.values.end() && !ExportReportPdf(output->second, source, paper, pdfError)) {
        std::fprintf(stderr, "%s\n", pdfError.c_str());
        return kExitFailed;
    }
    if (text) {
        std::fputs(ReportText(source).c_str(), stdout);
        // A false from FinishOutput turns a printed report into kExitFailed.
        if (!FinishOutput())
            return kExitFailed;
    }
    return kExitOk;
}

}  // namespace mr::cli
