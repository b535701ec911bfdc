#include "app/CommandBusyRule.h"

#include <algorithm>
#include <iterator>

#include "app/CommandIds.h"

namespace mr {

bool RunsWhileRadioBusy(int command)
{
    static constexpr int kCommands[] = {// Closing ends the exchange first and then takes the normal way out.
                                        kCmdAppExit,
                                        // Windows and bars that ask nothing.
                                        kCmdViewToolbar, kCmdViewStatusBar, kCmdHelpFinder, kCmdHelpContents, kCmdHelp,
                                        kCmdNextPane, kCmdPrevPane,
                                        // Remembered options: they apply to the next write.
                                        kCmdVerifyAfterWrite, kCmdBackupBeforeWrite, kCmdPreviewBeforeWrite};
    return std::find(std::begin(kCommands), std::end(kCommands), command) != std::end(kCommands);
}

}  // namespace mr
