// Every row of the settings table walked through each place that reads it, in Chinese and in
// English: the dialog that owns it (its control shows the item in the reader's language, OK
// writes the row's bits and no others, opening again shows it), the command line's set given
// the word the reader sees (the same image as the dialogs), settings --json (the row's
// machine value), export --yaml and import (the same), and the report's settings lines (the row's label and word,
// nothing left in Chinese in English).
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AppTestSupport.h"
#include "ChildProcess.h"
#include "dialogs/CDtmfDlg.h"
#include "dialogs/COptionalFunctionsDlg.h"
#include "dialogs/CSideKeyDlg.h"
#include "dialogs/SettingsControls.h"
#include "frontend/Translations.h"
#include "model/SettingsTable.h"
#include "model/SinFile.h"

using namespace mr;
namespace fs = std::filesystem;

namespace {

const std::string kCli = MR415DK_CLI_PATH;

// The passes: in pass n every list selects item n, or its last item when it is shorter.
constexpr int kPasses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 45, 89, 150, 255};

int PositionInPass(const SettingRow& row, int pass)
{
    return std::min(pass, SettingPositionCount(row) - 1);
}

const char* CodeOf(Language language)
{
    return language == Language::kEnglish ? "en" : "zh";
}

// The word the reader sees for a row's position, and types into set.
std::string ShownWord(Language language, const SettingRow& row, int position)
{
    const std::string text = SettingPositionText(row, position);
    return row.items ? TrUtf8In(language, kSettingsContext, text.c_str()) : text;
}

std::unique_ptr<QDialog> OpenDialog(SettingDialog which, RadioImage& image)
{
    switch (which) {
        case SettingDialog::kOptionalFunctions:
            return std::make_unique<COptionalFunctionsDlg>(image);
        case SettingDialog::kSideKeys:
            return std::make_unique<CSideKeyDlg>(image);
        case SettingDialog::kDtmf:
            return std::make_unique<CDtmfDlg>(image);
    }
    return nullptr;
}

constexpr SettingDialog kDialogs[] = {SettingDialog::kOptionalFunctions, SettingDialog::kSideKeys,
                                      SettingDialog::kDtmf};

bool HasHanCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF; });
}

}  // namespace

class SettingsTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTemporarySettings(m_settings); }

    void everyRowThroughEveryReader_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pass");
        for (const Language language : {Language::kChinese, Language::kEnglish})
            for (const int pass : kPasses)
                QTest::addRow("%s-%d", CodeOf(language), pass) << static_cast<int>(language) << pass;
    }

    void everyRowThroughEveryReader()
    {
        QFETCH(int, language);
        QFETCH(int, pass);
        const auto lang = static_cast<Language>(language);
        QVERIFY(UseLanguage(lang));
        const RadioImage fresh = NewDocumentImage();

        // The dialogs: each control picked, shown in the reader's words, stored by OK.
        RadioImage dialogs = fresh;
        for (const SettingDialog which : kDialogs) {
            std::unique_ptr<QDialog> dialog = OpenDialog(which, dialogs);
            for (const SettingRow& row : SettingRows()) {
                if (row.dialog != which)
                    continue;
                const int position = PositionInPass(row, pass);
                const QString name = QString::fromLatin1(row.key);
                if (row.check) {
                    auto* box = dialog->findChild<QCheckBox*>(name);
                    QVERIFY2(box, row.key);
                    box->setChecked(position == kCheckOn);
                } else {
                    auto* combo = dialog->findChild<CSettingsCombo*>(name);
                    QVERIFY2(combo, row.key);
                    combo->SetPosition(position);
                    QCOMPARE(combo->currentText().toStdString(), ShownWord(lang, row, position));
                }
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        for (const SettingRow& row : SettingRows()) {
            // The row's bits are what its dialog stores for the position, on their own.
            RadioImage alone = fresh;
            StoreSettingOnly(alone, row, PositionInPass(row, pass));
            QVERIFY2((dialogs[row.offset] & row.mask) == (alone[row.offset] & row.mask), row.key);
        }
        for (std::size_t offset = 0; offset < fresh.size(); ++offset) {
            std::uint8_t covered = 0;
            for (const SettingRow& row : SettingRows())
                if (row.offset == offset)
                    covered |= row.mask;
            QVERIFY2((dialogs[offset] & ~covered) == (fresh[offset] & ~covered),
                     qPrintable(QString::number(offset, 16)));
        }
        // Opened again, each control shows what was stored.
        for (const SettingDialog which : kDialogs) {
            RadioImage copy = dialogs;
            std::unique_ptr<QDialog> dialog = OpenDialog(which, copy);
            const SettingsState shown = ControlSettings(*dialog, which, SettingsState{});
            for (const SettingRow& row : SettingRows())
                if (row.dialog == which)
                    QVERIFY2(SettingPositionIn(row, shown) == PositionInPass(row, pass), row.key);
        }

        // set, given the words the reader sees, writes what the dialogs wrote.
        const fs::path file = fs::path(m_files.path().toStdString()) / "radio.sin";
        Message error;
        QVERIFY(SaveSinFile(file, fresh, error));
        std::vector<std::string> argv = {kCli, "--lang", CodeOf(lang), "set", file.string()};
        for (const SettingRow& row : SettingRows())
            argv.push_back(std::string(row.key) + "=" + ShownWord(lang, row, PositionInPass(row, pass)));
        const test::RunResult set = test::RunProgram(argv);
        QVERIFY2(set.exitCode == 0, set.err.c_str());
        RadioImage written{};
        QVERIFY(LoadSinFile(file, written, error));
        QVERIFY(written == dialogs);

        // settings --json: each row's machine value under its machine key.
        const test::RunResult json = test::RunProgram({kCli, "settings", file.string(), "--json"});
        QCOMPARE(json.exitCode, 0);
        for (const SettingRow& row : SettingRows()) {
            const std::string member =
                "\"" + std::string(row.machineKey) + "\":" + SettingMachineValue(row, PositionInPass(row, pass));
            QVERIFY2(
                json.out.find(member + ",") != std::string::npos || json.out.find(member + "}") != std::string::npos,
                (member + " in " + json.out).c_str());
            QCOMPARE(SettingPositionOfMachineValue(row, SettingMachineValue(row, PositionInPass(row, pass))),
                     PositionInPass(row, pass));
        }

        // YAML: each row's machine value under its machine key, its comment the word the reader
        // sees; imported back, the same image.
        const fs::path yaml = fs::path(m_files.path().toStdString()) / "radio.yaml";
        const test::RunResult exported =
            test::RunProgram({kCli, "--lang", CodeOf(lang), "export", file.string(), "--yaml", "-o", yaml.string()});
        QVERIFY2(exported.exitCode == 0, exported.err.c_str());
        std::ifstream stream(yaml);
        const std::string document((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        for (const SettingRow& row : SettingRows()) {
            const int position = PositionInPass(row, pass);
            std::string value = SettingMachineValue(row, position);
            if (row.type == SettingType::kChoice)
                value = value.substr(1, value.size() - 2);
            if (value == "off")
                value = "\"off\"";
            std::string line = "  " + std::string(row.machineKey) + ": " + value;
            const std::string text = SettingPositionText(row, position);
            if (row.items && text != value)
                line += "  # " + TrUtf8In(lang, kSettingsContext, text.c_str());
            QVERIFY2(document.find(line + "\n") != std::string::npos, (line + " in\n" + document).c_str());
        }
        const fs::path back = fs::path(m_files.path().toStdString()) / "back.sin";
        const test::RunResult imported = test::RunProgram({kCli, "import", yaml.string(), "-o", back.string()});
        QVERIFY2(imported.exitCode == 0, imported.err.c_str());
        RadioImage fromYaml{};
        QVERIFY(LoadSinFile(back, fromYaml, error));
        QVERIFY(fromYaml == dialogs);

        // The report: every row it lists, by its label and its word in the reader's language.
        const test::RunResult report =
            test::RunProgram({kCli, "--lang", CodeOf(lang), "report", file.string(), "--text"});
        QCOMPARE(report.exitCode, 0);
        for (const SettingRow& row : SettingRows()) {
            if (!row.reportLabel)
                continue;
            const std::string value = row.reportText(dialogs);
            std::string word = value;
            if (row.reportWords) {
                word = TrUtf8In(lang, "Report", value.c_str());
                if (word == value)
                    word = TrUtf8In(lang, row.reportWords, value.c_str());
            }
            const std::string line = TrUtf8In(lang, "Report", row.reportLabel) + word;
            QVERIFY2(report.out.find(line + "\n") != std::string::npos, (line + " in\n" + report.out).c_str());
            if (lang == Language::kEnglish)
                QVERIFY2(!HasHanCharacter(QString::fromStdString(line)), line.c_str());
        }
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
};

QTEST_MAIN(SettingsTableTest)
#include "SettingsTableTest.moc"
