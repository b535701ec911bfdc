/*
 * Turns an errno from opening a port into a translatable Message naming the device.
 * PortOpenFailure picks the port's own sentence or the system's text, and for EACCES or EPERM it
 * adds how to join the group. GroupToJoinFor supplies that group, read from the device's stat and
 * the group database.
 */
#include "link/PortOpenFailure.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>

#include "model/SystemReason.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

// The port's own sentences; any other reason is the system's, named after the device.
const char* PortPattern(int err)
{
    switch (err) {
        case ENOTTY:
            return MR_TR_NOOP("Ports", "%1: not a serial device");
        case EBUSY:
#if EWOULDBLOCK != EBUSY
        // The #if keeps a duplicate case label out on systems where EWOULDBLOCK and EBUSY share a
        // value.
        case EWOULDBLOCK:
#endif
            return MR_TR_NOOP("Ports", "%1: in use by another program");
        default:
            return nullptr;
    }
}

}  // namespace

Message PortOpenFailure(const std::string& device, int err, const std::string& ownerGroup)
{
    const char* pattern = PortPattern(err);
    Message reason = pattern != nullptr
                         ? Message::Of("Ports", pattern, {device})
                         : Message::Of("Ports", MR_TR_NOOP("Ports", "%1: %2"), {device, SystemReason(err)});
    // The first reason becomes %1, so the group hint is appended to it rather than replacing it.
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
    // Empty when the gid has no group entry or is group 0, since joining root's group is never
    // offered.
    if (gr == nullptr || gr->gr_gid == 0)
        return {};
    return gr->gr_name;
}

}  // namespace mr
