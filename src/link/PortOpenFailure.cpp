#include "link/PortOpenFailure.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "model/TrNoop.h"

namespace mr {

namespace {

// The system's words for the usual reasons, spelled as the C library spells them so the
// canonical text stays what the system says.
const char* ReasonPattern(int err)
{
    switch (err) {
        case ENOTTY:
            return MR_TR_NOOP("Ports", "%1: not a serial device");
        case EBUSY:
#if EWOULDBLOCK != EBUSY
        case EWOULDBLOCK:
#endif
            return MR_TR_NOOP("Ports", "%1: in use by another program");
        case ENOENT:
            return MR_TR_NOOP("Ports", "%1: No such file or directory");
        case EACCES:
            return MR_TR_NOOP("Ports", "%1: Permission denied");
        case EPERM:
            return MR_TR_NOOP("Ports", "%1: Operation not permitted");
        case ENXIO:
            return MR_TR_NOOP("Ports", "%1: No such device or address");
        case ENODEV:
            return MR_TR_NOOP("Ports", "%1: No such device");
        case EIO:
            return MR_TR_NOOP("Ports", "%1: Input/output error");
        default:
            return nullptr;
    }
}

}  // namespace

Message PortOpenFailure(const std::string& device, int err, const std::string& ownerGroup)
{
    const char* pattern = ReasonPattern(err);
    Message reason = pattern != nullptr ? Message::Of("Ports", pattern, {device})
                                        : Message::Of("Ports", MR_TR_NOOP("Ports", "%1: %2"),
                                                      {device, std::system_category().message(err)});
    if ((err == EACCES || err == EPERM) && !ownerGroup.empty())
        // The command is the same in every language: it is typed as it stands.
        reason = Message::Of("Ports",
                             MR_TR_NOOP("Ports",
                                        "%1; join the group \"%2\" that owns the device "
                                        "(sudo usermod -aG %2 $USER) and log in again"),
                             {std::move(reason), ownerGroup});
    return reason;
}

std::string GroupToJoinFor(const std::string& device)
{
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0)
        return {};
    const group* gr = ::getgrgid(st.st_gid);
    if (gr == nullptr || gr->gr_gid == 0)
        return {};
    return gr->gr_name;
}

}  // namespace mr
