// Messages built from pieces: the program's own wording, filled in one pass.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "model/Message.h"
#include "model/SystemReason.h"

namespace mr {
namespace {

TEST(Message, FillsEachPlaceOnceWithItsValue)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"line %1, %2: %3", {"2", "Frequency", "bad"}, "line 2, Frequency: bad"},
        {"group \"%1\" (usermod -aG %1 %2)", {"dialout", "me"}, "group \"dialout\" (usermod -aG dialout me)"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"},  // a value is never filled again
        {"%1 of %3", {"a"}, "a of %3"},          // a place without a value stays
        {"100% of %1", {"it"}, "100% of it"},
        {"%1%2%3%4%5%6%7%8%9%10%11", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "abcdefghijk"},
        {"%1 stays", {}, "%1 stays"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPattern(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(Message, CanonicalTextFillsNestedMessages)
{
    const Message inner = Message::Of("Csv", "DCS code %1", {"023"});
    const Message outer = Message::Of("Csv", "no such column; %1", {inner});
    EXPECT_EQ(CanonicalText(Message::Of("Csv", "%1: %2", {"DtcsCode", outer})),
              "DtcsCode: no such column; DCS code 023");
    EXPECT_EQ(CanonicalText(Message("50% %1")), "50% %1");  // a value shown as it is
    EXPECT_TRUE(Message().empty());
    EXPECT_EQ(Message::Of("Csv", "%1", {"x"}), Message("x"));
}

// The system's reasons are words to translate for the errors a user meets with files and
// ports, spelled exactly as the C library spells them so logs keep the system's wording; any
// other error keeps the system's text as a value.
TEST(Message, SystemReasonsKeepTheSystemsWording)
{
    for (const int err : {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENOSPC, EROFS, EEXIST, ENAMETOOLONG, ELOOP, EIO,
                          EBUSY, ENXIO, ENODEV, ETXTBSY, EFBIG, EDQUOT}) {
        const Message reason = SystemReason(err);
        EXPECT_STREQ(reason.context, "System") << err;
        EXPECT_EQ(CanonicalText(reason), std::strerror(err)) << err;
    }
    for (const int err : {EMFILE, EPIPE, 9999}) {
        const Message reason = SystemReason(err);
        EXPECT_EQ(reason.context, nullptr) << err;
        EXPECT_EQ(CanonicalText(reason), std::strerror(err)) << err;
    }
}

}  // namespace
}  // namespace mr
