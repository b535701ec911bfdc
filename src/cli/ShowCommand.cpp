#include <cstdio>
#include <string>

#include "cli/ArgParser.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/Translations.h"
#include "model/FormTexts.h"
#include "model/HeaderTexts.h"
#include "model/ImageJson.h"
#include "model/SinFile.h"

namespace mr::cli {

namespace {

std::string ShowText(const RadioImage& image)
{
    std::string out;
    for (const HeaderFieldText& field : HeaderFieldTexts(image))
        out += std::string(field.name) + "\t" + field.text + "\n";
    out += "\n";
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRow row = ChannelRowTexts(image, channel);
        for (int c = 0; c < kTableColumns; ++c) {
            if (c > 0)
                out += '\t';
            out += row[static_cast<std::size_t>(c)];
        }
        out += '\n';
    }
    return out;
}

}  // namespace

int RunShowCommand(const Args& args)
{
    const ParsedArgs parsed = ParseArgs(args, {}, {"--json"});
    if (!parsed.error.empty())
        return UsageError(parsed.error);
    if (parsed.positional.size() != 1)
        return UsageError(TrUtf8("Cli", "show needs exactly one FILE.sin"));
    RadioImage image{};
    std::string error;
    if (!LoadSinFile(parsed.positional[0], image, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailed;
    }
    const std::string out = parsed.flags.count("--json") ? ShowJson(image) + "\n" : ShowText(image);
    std::fputs(out.c_str(), stdout);
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
