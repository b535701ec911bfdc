/*
 * Maps each audit-log outcome word to its translated text for display; a word matching none of the
 * audit constants is returned unchanged.
 */
#include "cli/OutcomeText.h"

#include "frontend/Translations.h"
#include "model/AuditLog.h"

namespace mr::cli {

// The word is compared with each audit constant in turn, and the first match gives the text.
std::string OutcomeText(const std::string& outcome)
{
    if (outcome == kAuditOk)
        return TrUtf8("Cli", "ok");
    if (outcome == kAuditFailed)
        return TrUtf8("Cli", "failed");
    if (outcome == kAuditCancelled)
        return TrUtf8("Cli", "cancelled");
    if (outcome == kAuditUnchanged)
        return TrUtf8("Cli", "unchanged");
    if (outcome == kAuditDeclined)
        return TrUtf8("Cli", "declined");
    if (outcome == kAuditInterrupted)
        return TrUtf8("Cli", "interrupted");
    if (outcome == kAuditPreviewed)
        return TrUtf8("Cli", "previewed");
    if (outcome == kAuditUnchecked)
        return TrUtf8("Cli", "not checked");
    return outcome;
}

}  // namespace mr::cli
