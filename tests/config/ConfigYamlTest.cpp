// The configuration as YAML: export then import gives every image back byte for byte; a
// hand-written file with some fields gives a new document's bytes for the rest; malformed
// files are refused with file, line, column and what is allowed; extends: chains.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "config/ConfigFile.h"
#include "config/ConfigYaml.h"
#include "model/Codecs.h"
#include "model/FormTexts.h"
#include "model/SettingKeys.h"
#include "model/SinFile.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// Exports image and parses the text back into a buffer prefilled with 0x5A, so a byte the parser
// leaves unwritten shows as a mismatch instead of passing by chance as zero. A parse failure
// records the error and the text, but the buffer is still returned.
RadioImage RoundTrip(const RadioImage& image)
{
    const std::string text = ConfigYamlText(image);
    RadioImage back{};
    back.fill(0x5A);
    Message error;
    EXPECT_TRUE(ParseConfigYaml(text, "radio.yaml", back, error)) << error << "\n" << text;
    return back;
}

TEST(ConfigYaml, EveryImageComesBackByteForByte)
{
    // The fixed cases come first: a new document at index 0, all 0xFF at 1, all zero at 2, then
    // the two sample files at 3 and 4. The sparse images below depend on that order.
    std::vector<RadioImage> images = {NewDocumentImage()};
    RadioImage erased{};
    erased.fill(0xFF);
    images.push_back(erased);
    images.push_back(RadioImage{});
    for (const char* sample : {MR_SAMPLE_SIN, MR_CORPUS_SIN}) {
        RadioImage image{};
        Message error;
        ASSERT_TRUE(LoadSinFile(sample, image, error)) << error;
        images.push_back(image);
    }
    // Random images: wholly random, and new documents with a few random bytes (odd values
    // among sensible ones, the case the fields must step aside for).
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> offset(0, kImageSize - 1);
    // Each pass adds two images, 400 in all: one wholly random, and one copy of image 3 or 4 (by
    // the parity of n) with 1 to 12 random writes. For example, n = 13 copies index 4 and writes 2
    // random bytes.
    for (int n = 0; n < 200; ++n) {
        RadioImage image{};
        for (auto& b : image)
            b = static_cast<std::uint8_t>(byte(random));
        images.push_back(image);
        RadioImage sparse = images[static_cast<std::size_t>(3 + n % 2)];
        for (int k = 0; k < 1 + n % 12; ++k)
            sparse[offset(random)] = static_cast<std::uint8_t>(byte(random));
        images.push_back(sparse);
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        ASSERT_EQ(RoundTrip(images[i]), images[i]) << "image " << i << "\n" << ConfigYamlText(images[i]);
}

TEST(ConfigYaml, ExportSaysTheFieldsAndOnlyTheBytesTheyCannot)
{
    RadioImage image = NewDocumentImage();
    // A new document is described entirely by fields, so no raw bytes section appears.
    EXPECT_EQ(ConfigYamlText(image).find("bytes:"), std::string::npos) << ConfigYamlText(image);

    image[kSquelchLevel] = 0xFF;  // no item shows it
    image[0x3F5] = 0x42;          // no field covers it
    // Clearing the voice announcement bits makes the voice setting off, the value whose quoting is
    // checked below.
    image[kOptionFlags] &= static_cast<std::uint8_t>(~kOptVoiceAnnounceMask);
    const std::string text = ConfigYamlText(image);
    EXPECT_EQ(text.find("  squelch:"), std::string::npos) << text;
    // Offset 0x3F5 is written in the row keyed 0x3F0, five places in, with dots for the bytes the
    // fields already give.
    EXPECT_NE(text.find("\"0x3C0\": \".. FF .."), std::string::npos) << text;
    EXPECT_NE(text.find("\"0x3F0\": \".. .. .. .. .. 42 .."), std::string::npos) << text;
    // Words a YAML 1.1 reader would take for booleans are quoted.
    EXPECT_NE(text.find("voice: \"off\""), std::string::npos) << text;
}

TEST(ConfigYaml, AHandWrittenFileGivesANewDocumentForTheRest)
{
    const std::string text =
        "format: 1\n"
        "band: 136-174MHz\n"
        "settings:\n"
        "  squelch: 7\n"
        "  voice: chinese\n"
        "channels:\n"
        "  - channel: 3\n"
        "    rx_freq_mhz: 146.52\n"
        "    tx_tone: d023n\n"
        "    power: low\n";
    RadioImage image{};
    Message error;
    // image starts all zero, so matching expected below shows the parser starts from a new
    // document and not from image's contents.
    ASSERT_TRUE(ParseConfigYaml(text, "hand.yaml", image, error)) << error;

    // Only the bits the file names change.
    RadioImage expected = NewDocumentImage();
    std::string problem;
    // The expected image is built by other paths, through the settings API and direct writes to
    // the channel record, so the check does not just repeat the YAML reader.
    ASSERT_TRUE(ApplySettings(expected, {{"squelch", "7"}, {"voice", "中文"}}, problem)) << problem;
    expected[kBandCode] = kBandCodeBase;
    std::uint8_t* rec = expected.data() + ChannelOffset(3);
    // 146.52 MHz is 14652000 units, so one unit is 10 Hz.
    UnitsToBytes(14652000, rec + kRecRxFreq);
    rec[kRecTxTone + 1] = 0x80;  // D023 normal
    rec[kRecTxTone] = 0x23;
    SetFlag(rec[kRecFlags], kFlagHighPower, false);
    for (std::size_t i = 0; i < kImageSize; ++i)
        EXPECT_EQ(image[i], expected[i]) << "offset " << std::hex << i;
}

TEST(ConfigYaml, MalformedFilesNameFileLineColumnAndWhatIsAllowed)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is matched as a prefix of the canonical error text, so a case can stop early
    // when the rest of the wording need not be fixed, as the bytes rows and the two syntax errors
    // do.
    const Case cases[] = {
        {"format: 1\nbnad: 400-470MHz\n", "bad.yaml:2:1: unknown key \"bnad\"; allowed: format, extends, model, band"},
        {"settings:\n  squelsh: 3\n", "bad.yaml:2:3: unknown key \"squelsh\"; allowed: timeout, vox, squelch"},
        {"settings:\n  squelch: loud\n", "bad.yaml:2:12: \"squelch\" takes 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, not \"loud\""},
        {"settings:\n  end_tone: 1\n", "bad.yaml:2:13: \"end_tone\" takes false, true, not \"1\""},
        {"settings:\n  dtmf_delay: 30\n", "bad.yaml:2:15: \"dtmf_delay\" takes 25 ... 6400, not \"30\""},
        {"settings: [1, 2]\n", "bad.yaml:1:11: \"settings\" takes a mapping of keys"},
        {"band: 400-470MHz\nchannels:\n  - channel: 1\n    rx_freq_mhz: \"146.52\"\n",
         "bad.yaml:4:18: \"rx_freq_mhz\": 146.52 MHz is outside the band 400-470MHz (400 to 470 MHz)"},
        {"channels:\n  - channel: 1\n    rx_freq_mhz: 439.91250000000002\n",
         "bad.yaml:3:18: \"rx_freq_mhz\" takes a frequency in MHz with up to 5 decimals"},
        {"channels:\n  - channel: 1\n    rx_tone: \"67.1\"\n",
         "bad.yaml:3:14: \"rx_tone\" takes a tone of the radio's list (\"\", OFF ... D754I), not \"67.1\""},
        {"channels:\n  - channel: 17\n", "bad.yaml:2:14: \"channel\" takes 1 ... 16, not \"17\""},
        {"channels:\n  - channel: 2\n  - channel: 2\n", "bad.yaml:3:14: channel 2 is given twice"},
        {"channels:\n  - rx_tone: \"\"\n", "bad.yaml:2:5: a channel needs its number"},
        {"channels:\n  - channel: 1\n    colour: red\n",
         "bad.yaml:3:5: unknown key \"colour\"; allowed: channel, empty"},
        {"ptt_id: sometimes\n", "bad.yaml:1:9: \"ptt_id\" takes off, begin, end, both, not \"sometimes\""},
        {"band: 400-470MHz\nband: 136-174MHz\n", "bad.yaml:2:1: \"band\" is given twice"},
        {"ani: 12G4\n", "bad.yaml:1:6: \"ani\" takes 0 to 8 of 0-9 and A-F, not \"12G4\""},
        {"bytes:\n  \"0x3C1\": \"FF\"\n", "bad.yaml:2:3: a bytes row is"},
        {"bytes:\n  \"0x3C0\": \"FF\"\n", "bad.yaml:2:12: a bytes row is"},
        {"format: 2\n", "bad.yaml:1:9: this file is format version 2; this program reads versions up to 1"},
        {"band: [\n", "bad.yaml:"},
        {"- 1\n- 2\n", "bad.yaml:1:1: a configuration is a mapping"},
        {"settings:\n\tsquelch: 3\n", "bad.yaml:2:"},
    };
    for (const Case& c : cases) {
        RadioImage image = NewDocumentImage();
        const RadioImage before = image;
        Message error;
        EXPECT_FALSE(ParseConfigYaml(c.text, "bad.yaml", image, error)) << c.text;
        // rfind from position 0 only matches at the start of the text, so this is a prefix test.
        EXPECT_EQ(CanonicalText(error).rfind(c.message, 0), 0u) << c.text << "\n -> " << error;
        // A refused file leaves the image untouched, even when the error comes after fields that
        // parsed.
        EXPECT_EQ(image, before) << c.text;
    }
}

class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep directories apart across parallel runs and across
        // tests; TearDown removes each one.
        m_dir = fs::temp_directory_path() / ("config-yaml-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before Write returns.
        std::ofstream(path) << text;
        return path;
    }
    fs::path m_dir;
};

TEST_F(ConfigFiles, ExtendsTakesEachFileAsTheStartOfTheNext)
{
    // A dealer's base, a customer's changes, one radio's changes, from another folder.
    fs::create_directories(m_dir / "radios");
    // The chain runs radio, then customer, then base, and each file's values overlay those of the
    // file it extends. Squelch comes from base, timeout from customer and ani from the radio;
    // channel 1 keeps base's frequency with customer's power.
    Write("base.yaml",
          "band: 400-470MHz\nsettings:\n  squelch: 5\n  timeout: 60\n"
          "channels:\n  - channel: 1\n    rx_freq_mhz: \"446.00625\"\n    tx_freq_mhz: \"446.00625\"\n");
    Write("customer.yaml",
          "extends: base.yaml\nsettings:\n  timeout: 120\n"
          "channels:\n  - channel: 1\n    power: low\n");
    // extends is resolved from the folder of the file that names it, hence ../customer.yaml.
    const fs::path radio = Write("radios/r7.yaml", "extends: ../customer.yaml\nani: \"0107\"\n");

    RadioImage image{};
    Message error;
    ASSERT_TRUE(LoadImageFile(radio, image, error)) << error;
    const auto settings = SettingTexts(image);
    // SettingTexts lists timeout at index 0 and squelch at 2, the same order the unknown-key
    // message above shows.
    EXPECT_EQ(settings[2], (std::pair<std::string, std::string>{"squelch", "5"}));
    EXPECT_EQ(settings[0], (std::pair<std::string, std::string>{"timeout", "120s"}));
    EXPECT_EQ(HeaderFromImage(image).ani, "0107");
    const ChannelRow row = ChannelRowTexts(image, 1);
    EXPECT_EQ(row[kColRxFreq], "446.00625");
    EXPECT_EQ(row[kColPower], kLow);

    // Export of the result, imported again, needs none of the chain.
    RadioImage again{};
    ASSERT_TRUE(ParseConfigYaml(ConfigYamlText(image), m_dir / "flat.yaml", again, error)) << error;
    EXPECT_EQ(again, image);
}

TEST_F(ConfigFiles, ExtendsLoopsAndMissingBasesAreRefused)
{
    Write("a.yaml", "extends: b.yaml\n");
    Write("b.yaml", "band: 400-470MHz\nextends: c.yaml\n");
    Write("c.yaml", "extends: a.yaml\n");
    Write("self.yaml", "extends: ./self.yaml\n");
    Write("orphan.yaml", "\nextends: missing.yaml\n");
    Write("bad-base.yaml", "extends: broken.yaml\n");
    Write("broken.yaml", "settings:\n  squelch: 11\n");
    struct Case {
        const char* file;
        std::vector<std::string> parts;
    };
    // Each part must appear somewhere in the error. The errors nest from the named file down to
    // the failing one, and each is prefixed by its file, line and column.
    const Case cases[] = {
        {"a.yaml",
         {"a.yaml:1:10: cannot extend \"b.yaml\": ", "b.yaml:2:10: cannot extend \"c.yaml\": ",
          "c.yaml:1:10: extends makes a loop: a.yaml -> b.yaml -> c.yaml -> a.yaml"}},
        {"self.yaml", {"self.yaml:1:10: extends makes a loop: self.yaml -> self.yaml"}},
        {"orphan.yaml", {"orphan.yaml:2:10: cannot extend \"missing.yaml\": ", "missing.yaml"}},
        {"bad-base.yaml",
         {"bad-base.yaml:1:10: cannot extend \"broken.yaml\": ", "broken.yaml:2:12: \"squelch\" takes 0, 1"}},
    };
    for (const Case& c : cases) {
        RadioImage image = NewDocumentImage();
        Message error;
        EXPECT_FALSE(LoadImageFile(m_dir / c.file, image, error)) << c.file;
        const std::string text = CanonicalText(error);
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << c.file << ": " << text << "\n lacks " << part;
        // Even a failure deep in the chain leaves the image as it was.
        EXPECT_EQ(image, NewDocumentImage()) << c.file;
    }
}

TEST_F(ConfigFiles, TheExtensionChoosesTheFormat)
{
    RadioImage image = NewDocumentImage();
    image[kSquelchLevel] = 8;
    Message error;
    for (const char* name : {"r.sin", "r.yaml", "r.YML"}) {
        ASSERT_TRUE(SaveImageFile(m_dir / name, image, error)) << error;
        RadioImage back{};
        ASSERT_TRUE(LoadImageFile(m_dir / name, back, error)) << error;
        EXPECT_EQ(back, image) << name;
        // Only .sin is the raw image of exactly kImageSize bytes; the extension is matched
        // regardless of case, as r.YML shows.
        EXPECT_EQ(fs::file_size(m_dir / name) == kImageSize, std::string(name) == "r.sin") << name;
    }
}

}  // namespace
}  // namespace mr
