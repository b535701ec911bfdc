/*
 * Turns an errno value into a Message. The common codes map to fixed catalogue texts in the
 * "System" context so they can be translated; any other code falls back to the C library's own
 * text from strerror_r, passed as it is. SystemErrorText gives that library text on its own, with
 * "error N" when the library gives none.
 */
#include "model/SystemReason.h"

#include <cerrno>
#include <cstring>

#include "model/TrNoop.h"

namespace mr {
namespace {

// Spelled as the C library spells them, so the canonical text stays what the system says.
const char* ReasonWord(int err)
{
    // Codes not listed give nullptr, which sends SystemReason to the library's text.
    switch (err) {
        case ENOENT:
            return MR_TR_NOOP("System", "No such file or directory");
        case EACCES:
            return MR_TR_NOOP("System", "Permission denied");
        case EPERM:
            return MR_TR_NOOP("System", "Operation not permitted");
        case EISDIR:
            return MR_TR_NOOP("System", "Is a directory");
        case ENOTDIR:
            return MR_TR_NOOP("System", "Not a directory");
        case ENOSPC:
            return MR_TR_NOOP("System", "No space left on device");
        case EROFS:
            return MR_TR_NOOP("System", "Read-only file system");
        case EEXIST:
            return MR_TR_NOOP("System", "File exists");
        case ENAMETOOLONG:
            return MR_TR_NOOP("System", "File name too long");
        case ELOOP:
            return MR_TR_NOOP("System", "Too many levels of symbolic links");
        case EIO:
            return MR_TR_NOOP("System", "Input/output error");
        case EBUSY:
            return MR_TR_NOOP("System", "Device or resource busy");
        case ENXIO:
            return MR_TR_NOOP("System", "No such device or address");
        case ENODEV:
            return MR_TR_NOOP("System", "No such device");
        case ETXTBSY:
            return MR_TR_NOOP("System", "Text file busy");
        case EFBIG:
            return MR_TR_NOOP("System", "File too large");
        case EDQUOT:
            return MR_TR_NOOP("System", "Disk quota exceeded");
        default:
            return nullptr;
    }
}

// strerror_r comes in two forms: the GNU one returns the text, the POSIX one fills buffer.
[[maybe_unused]] std::string ErrorTextFrom(const char* text, const char*)
{
    return text;
}
[[maybe_unused]] std::string ErrorTextFrom(int result, const char* buffer)
{
    // The POSIX form returns 0 on success; any failure gives "" so that SystemErrorText falls back
    // to the number.
    return result == 0 ? std::string(buffer) : std::string();
}

}  // namespace

std::string SystemErrorText(int err)
{
    // Zero-filled so buffer is an empty terminated string even when strerror_r writes nothing into
    // it.
    char buffer[256] = {};
    // Overload resolution on strerror_r's return type picks one ErrorTextFrom, which is why both
    // are marked maybe_unused; the GNU form's returned pointer is used because its text need not
    // be in buffer.
    std::string text = ErrorTextFrom(::strerror_r(err, buffer, sizeof buffer), buffer);
    // If strerror_r gives no text for err 9999, the result is "error 9999".
    return text.empty() ? "error " + std::to_string(err) : text;
}

Message SystemReason(int err)
{
    if (const char* word = ReasonWord(err))
        return Message::Of("System", word);
    return Message(SystemErrorText(err));
}

}  // namespace mr
