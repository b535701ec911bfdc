#include <cstdio>

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "model/ChannelOrder.h"
#include "model/ChannelPlans.h"
#include "model/PrintableText.h"

namespace mr::cli {

int RunPlansCommand(const Args& args)
{
    if (!args.empty())
        return UsageError(TrUtf8("Cli", "plans takes no arguments"));
    // One line a plan: name, the band it needs, its channels, where it comes from. A plan
    // that cannot be used shows "-" for both, and the reason goes to standard error.
    // Names come from file names: a line break or a tab in one is shown escaped.
    Message folderError;
    for (const ChannelPlan& plan : ListChannelPlans(ChannelPlansFolder(), &folderError)) {
        const std::string where = PrintableText(plan.shipped ? TrUtf8("Cli", "built-in") : plan.path.string());
        const std::string name = PrintableText(plan.name);
        std::string text;
        Message error;
        RadioImage image{};
        if (!LoadChannelPlan(plan, text, error) || !NewImageFromChannelPlan(text, image, error)) {
            std::printf("%s\t-\t-\t%s\n", name.c_str(), where.c_str());
            std::fprintf(stderr, "%s\n",
                         PrintableText(Filled(TrUtf8("Cli", "plan %1: %2"), plan.name, TrMessage(error))).c_str());
            continue;
        }
        int channels = 0;
        for (int channel = 1; channel <= kChannelCount; ++channel)
            channels += ChannelInUse(image, channel) ? 1 : 0;
        std::printf("%s\t%s\t%d\t%s\n", name.c_str(), kBandItems[HeaderFromImage(image).bandIndex], channels,
                    where.c_str());
    }
    if (!folderError.empty()) {
        FinishOutput();
        return Fail(folderError);
    }
    return FinishOutput() ? kExitOk : kExitFailed;
}

}  // namespace mr::cli
