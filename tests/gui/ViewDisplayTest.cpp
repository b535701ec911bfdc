// The main form showing an image: table cells of every kind and the header load rules.
#include <fontconfig/fontconfig.h>

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QRawFont>
#include <QtTest>

#include "GuiTestSupport.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "model/ImageLayout.h"

using namespace mr;

namespace {

// Reads a grid row as text across all kTableColumns columns, so a whole row is compared with a
// literal list in one QCOMPARE; row 0 is the heading row.
QStringList RowTexts(const CMSFlexGrid* grid, int row)
{
    QStringList texts;
    for (int col = 0; col < kTableColumns; ++col)
        texts << grid->GetTextMatrix(row, col);
    return texts;
}

// Channels of each kind the table has to show, and header bytes off the beaten track.
RadioImage MixedImage()
{
    RadioImage image = NewDocumentImage();
    // 145.01250 both ways, 67.0 Hz / D023N, busy lock on, high power, wide, scan add.
    SetChannel(image, 1, {0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x50, 0x14, 0x70, 0x06, 0x23, 0x80, 0x18});
    // Tones but no frequency: tones shown, no flag texts.
    SetChannel(image, 2, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x54, 0xC7, 0xFF, 0xFF, 0x00});
    // Non-BCD nibbles in the receive frequency; transmit absent by its 0x00 top byte.
    SetChannel(image, 3, {0x1A, 0x00, 0x45, 0x14, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // Only a transmit frequency: flags shown.
    SetChannel(image, 16, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x25, 0x46, 0x46, 0xFF, 0xFF, 0x50, 0x88, 0x05});
    // The opened-image test expects "12AF9" from these bytes: lowercase 'a' and 'f' are shown
    // upper-cased, and 'G', 0xFF and 0x00 are left out.
    const std::uint8_t ani[] = {'1', '2', 'a', 'G', 0xFF, 'f', 0x00, '9'};
    std::copy(std::begin(ani), std::end(ani), image.begin() + kAniCode);
    // Shown as "1234": the 0xFF byte and 'x' are left out and the digits kept in order.
    const std::uint8_t word[] = {'1', 0xFF, '2', '3', 'x', '4'};
    std::copy(std::begin(word), std::end(word), image.begin() + kCommandWord);
    // With this code the band field reads "460-520MHz", the last list entry.
    image[kBandCode] = 0xF3;
    // With this value the opened-image test expects the PTT ID field to read "两者".
    image[kSignalFlags] = 0x07;
    return image;
}

}  // namespace

// Every slot starts from a fresh document and view that init builds; the document's new-document
// step runs before the view's first update, so each test sees the default image.
class ViewDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_doc = std::make_unique<CHaldenDoc>();
        m_view = std::make_unique<CHaldenView>(m_doc.get());
        m_doc->OnNewDocument();
        // The view reads the document only here; tests that replace the image call OnInitialUpdate
        // again to reload it.
        m_view->OnInitialUpdate();
    }
    void cleanup()
    {
        // The view is destroyed first because it was built with a raw pointer to the document.
        m_view.reset();
        m_doc.reset();
    }

    void newDocumentShowsDefaults()
    {
        const CMSFlexGrid* grid = m_view->Grid();
        QCOMPARE(grid->rowCount(), kTableRows);
        QCOMPARE(grid->columnCount(), kTableColumns);
        QCOMPARE(RowTexts(grid, 0), (QStringList{"频道", "接收频率(MHz)", "发射频率(MHz)", "接收信令", "发射信令",
                                                 "繁忙锁定", "发射功率", "宽/窄", "扫描添加"}));
        // In a new image every channel row shows only its number, with all eight data cells empty.
        for (int row = 1; row <= kChannelCount; ++row)
            QCOMPARE(RowTexts(grid, row), (QStringList{QString::number(row), "", "", "", "", "", "", "", ""}));
        QCOMPARE(m_view->BandField()->currentText(), QString("136-174MHz"));
        QCOMPARE(m_view->PttIdField()->currentText(), QString("开始发射"));
        QCOMPARE(m_view->ModelField()->currentText(), QString("MR-415DK"));
        QVERIFY(m_view->CommandWordField()->text().isEmpty());
        QVERIFY(m_view->AniField()->text().isEmpty());
    }

    // The editors are made when the table is first entered, hidden, with their lists filled.
    void editorsAreHiddenChildrenOfTheGrid()
    {
        QWidget* host = m_view->Grid()->viewport();
        // Before any row is entered the viewport has no direct child widgets.
        QVERIFY(host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        // Entering a row is what creates the editors; six direct children appear, all hidden.
        m_view->Grid()->SetRow(2);
        const auto editors = host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(editors.size(), 6);
        for (const QWidget* editor : editors)
            QVERIFY(editor->isHidden());
        auto* tone = m_view->Grid()->viewport()->findChild<QComboBox*>("comboTone");
        QVERIFY(tone);
        // The tone list holds 261 entries, with "OFF" first.
        QCOMPARE(tone->count(), 261);
        QCOMPARE(tone->itemText(0), QString("OFF"));
        auto* power = m_view->Grid()->viewport()->findChild<QComboBox*>("comboPower");
        QCOMPARE(power->itemText(0), QString("高"));
        QCOMPARE(power->itemText(1), QString("低"));
    }

    // The form and its table are drawn in the face the system's font configuration names for
    // the template's "Times New Roman", from the file it prefers: an OpenType or TrueType
    // face has the font tables a legacy Type 1 rendition of the same family lacks.
    void formFontsAreTheConfiguredFace()
    {
        // Parsing, config substitution and default substitution before FcFontMatch follow
        // fontconfig's own matching steps, so the match is the face the system would pick for this
        // name.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Times New Roman"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        QVERIFY(match);
        FcChar8* family = nullptr;
        FcChar8* format = nullptr;
        QCOMPARE(FcPatternGetString(match, FC_FAMILY, 0, &family), FcResultMatch);
        QCOMPARE(FcPatternGetString(match, FC_FONTFORMAT, 0, &format), FcResultMatch);
        // Both strings point into the matched pattern, so they are copied before FcPatternDestroy
        // frees it.
        const QString configured = QString::fromUtf8(reinterpret_cast<const char*>(family));
        const QByteArray kind(reinterpret_cast<const char*>(format));
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);

        for (const QFont& font : {m_view->font(), m_view->Grid()->font()}) {
            // The toolkit names a family it has from several foundries "Family [Foundry]".
            QCOMPARE(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), configured);
            // A face whose format is TrueType or CFF must expose a "head" table, and any other
            // format must not.
            const bool openType = kind == "TrueType" || kind == "CFF";
            QCOMPARE(!QRawFont::fromFont(font).fontTable("head").isEmpty(), openType);
        }
        // The form uses 8 points and the grid 9 points.
        QCOMPARE(m_view->font().pointSize(), 8);
        QCOMPARE(m_view->Grid()->font().pointSize(), 9);
    }

    void columnProportionsAndAllRowsVisible()
    {
        m_view->show();
        // Widths and viewport sizes are compared only once the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        const CMSFlexGrid* grid = m_view->Grid();
        const long w = grid->GetColWidth(3);
        QCOMPARE(grid->GetColWidth(4), w);
        // Each width may be off by up to 15 from its ratio to column 3: if column 3 is 100 wide,
        // column 1 must lie in 110..140, column 0 in 35..65 and column 8 in about 68..98.
        QVERIFY(qAbs(grid->GetColWidth(1) - w * 1.25) <= 15);
        QVERIFY(qAbs(grid->GetColWidth(0) - w * 0.5) <= 15);
        QVERIFY(qAbs(grid->GetColWidth(8) - w * 0.8333) <= 15);
        // Every heading fits its column, and the grid shows the whole table.
        const QFontMetrics metrics(grid->font());
        for (int col = 0; col < kTableColumns; ++col)
            QVERIFY2(metrics.horizontalAdvance(grid->GetTextMatrix(0, col)) <= grid->columnWidth(col),
                     qPrintable(grid->GetTextMatrix(0, col)));
        // The viewport must be at least the content size minus both frame edges, so the table
        // never needs to scroll.
        QVERIFY(grid->viewport()->width() >= grid->ContentSize().width() - 2 * grid->frameWidth());
        QVERIFY(grid->viewport()->height() >= grid->ContentSize().height() - 2 * grid->frameWidth());
    }

    void openedImageShowsEachKindOfCell()
    {
        m_doc->Image() = MixedImage();
        // Assigning the image alone changes nothing on screen; the view shows it only after
        // OnInitialUpdate.
        m_view->OnInitialUpdate();
        const CMSFlexGrid* grid = m_view->Grid();
        QCOMPARE(RowTexts(grid, 1),
                 (QStringList{"1", "145.01250", "145.01250", "67.0", "D023N", "是", "高", "宽", "是"}));
        QCOMPARE(RowTexts(grid, 2), (QStringList{"2", "", "", "D754I", "", "", "", "", ""}));
        QCOMPARE(RowTexts(grid, 3), (QStringList{"3", "144.50020", "", "", "", "否", "高", "窄", "是"}));
        QCOMPARE(RowTexts(grid, 16), (QStringList{"16", "", "464.62500", "", "D850N", "否", "低", "窄", "否"}));
        QCOMPARE(m_view->AniField()->text(), QString("12AF9"));
        QCOMPARE(m_view->CommandWordField()->text(), QString("1234"));
        QCOMPARE(m_view->BandField()->currentText(), QString("460-520MHz"));
        QCOMPARE(m_view->PttIdField()->currentText(), QString("两者"));
    }

    void bandAndModelCodesOutsideTheLists_data()
    {
        QTest::addColumn<int>("bandCode");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("modelIndex");
        // In-range band codes select a list entry, 0xEE the first and 0xF3 the last; 0xED, 0xF4
        // and 0xFF all show the first band. Model 0x37, 0xFF and 0x42 select index 0, while 0x36,
        // 0x38 and 0x41 leave no selection.
        QTest::newRow("in range") << 0xEE << "136-174MHz" << 0x37 << 0;
        QTest::newRow("last band") << 0xF3 << "460-520MHz" << 0x37 << 0;
        QTest::newRow("band above") << 0xF4 << "136-174MHz" << 0x38 << -1;
        QTest::newRow("band below") << 0xED << "136-174MHz" << 0x36 << -1;
        QTest::newRow("erased") << 0xFF << "136-174MHz" << 0xFF << 0;
        QTest::newRow("model just inside fallback") << 0xEF << "225-268MHz" << 0x41 << -1;
        QTest::newRow("model far above") << 0xF0 << "243-288MHz" << 0x42 << 0;
    }
    void bandAndModelCodesOutsideTheLists()
    {
        QFETCH(int, bandCode);
        QFETCH(QString, band);
        QFETCH(int, modelCode);
        QFETCH(int, modelIndex);
        // Both header bytes are written straight into the document image, then the view reloads
        // them.
        m_doc->Image()[kBandCode] = static_cast<std::uint8_t>(bandCode);
        m_doc->Image()[kModelCode] = static_cast<std::uint8_t>(modelCode);
        m_view->OnInitialUpdate();
        QCOMPARE(m_view->BandField()->currentText(), band);
        QCOMPARE(m_view->ModelField()->currentIndex(), modelIndex);
        // With index -1 the combo box has no current item and its text is empty.
        QCOMPARE(m_view->ModelField()->currentText(), modelIndex < 0 ? QString() : QString("MR-415DK"));
    }

    void secondImageReplacesEveryCell()
    {
        m_doc->Image() = MixedImage();
        m_view->OnInitialUpdate();
        // The user's own cell texts do not survive either.
        m_view->Grid()->SetTextMatrix(5, 1, "150.00000");
        m_view->Grid()->SetTextMatrix(1, 6, "");
        m_view->AniField()->setText("77");

        RadioImage second = NewDocumentImage();
        SetChannel(second, 5, {0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0x00, 0x44, 0xFF, 0xFF, 0xFF, 0xFF, 0xE7});
        m_doc->Image() = second;
        m_view->OnInitialUpdate();
        // Every row is checked, so no cell of the first image's rows 1, 2, 3 and 16 and no user
        // edit survives.
        for (int row = 1; row <= kChannelCount; ++row) {
            const QStringList expected =
                row == 5 ? QStringList{"5", "440.00000", "440.00000", "", "", "否", "低", "窄", "否"}
                         : QStringList{QString::number(row), "", "", "", "", "", "", "", ""};
            QCOMPARE(RowTexts(m_view->Grid(), row), expected);
        }
        QVERIFY(m_view->AniField()->text().isEmpty());
        QVERIFY(m_view->CommandWordField()->text().isEmpty());
        QCOMPARE(m_view->BandField()->currentText(), QString("136-174MHz"));
        QCOMPARE(m_view->PttIdField()->currentText(), QString("开始发射"));
    }

    void aniTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("boxes");
        // Lower case is upper-cased, input stops at eight characters, and a non-hex character
        // empties the field and raises one "Please input 0-F" box.
        QTest::newRow("lower case") << "ab"
                                    << "AB" << 0;
        QTest::newRow("digits and letters") << "09aF"
                                            << "09AF" << 0;
        QTest::newRow("not hexadecimal") << "1g"
                                         << "" << 1;
        QTest::newRow("at most eight") << "123456789"
                                       << "12345678" << 0;
    }
    void aniTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, boxes);
        // modals.m_texts gathers the texts of the boxes raised while typing, and its size is
        // compared with boxes.
        ModalRecorder modals;
        QTest::keyClicks(m_view->AniField(), typed);
        QCOMPARE(m_view->AniField()->text(), shown);
        // The view's stored m_strAni must match what the field shows after each keystroke.
        QCOMPARE(m_view->m_strAni, shown);
        QCOMPARE(modals.m_texts.size(), boxes);
        if (boxes)
            QCOMPARE(modals.m_texts.first(), QString("Please input 0-F"));
    }

    void aniTypingInTheMiddleKeepsTheCaret()
    {
        QTest::keyClicks(m_view->AniField(), "1234");
        m_view->AniField()->setCursorPosition(1);
        QTest::keyClicks(m_view->AniField(), "ab");
        QCOMPARE(m_view->AniField()->text(), QString("1AB234"));
        // After "ab" is typed at position 1 and upper-cased, the caret sits at 3, just after the
        // insert, not at the end.
        QCOMPARE(m_view->AniField()->cursorPosition(), 3);
    }

    void commandWordTakesSixDigitsOnly()
    {
        QTest::keyClicks(m_view->CommandWordField(), "12a3456789");
        // The letter 'a' is dropped and input stops at six digits, so "12a3456789" becomes
        // "123456".
        QCOMPARE(m_view->CommandWordField()->text(), QString("123456"));
    }

    void typingIntoModelOrBandKeepsTheirSelection()
    {
        m_view->BandField()->setCurrentIndex(4);
        // Free text typed into the editable band combo leaves its selected index, its shown text
        // and the view's BandIndex at 4.
        QTest::keyClicks(m_view->BandField()->lineEdit(), "x");
        QCOMPARE(m_view->BandField()->currentIndex(), 4);
        QCOMPARE(m_view->BandField()->currentText(), QString("400-470MHz"));
        QCOMPARE(m_view->BandIndex(), 4);
        QTest::keyClicks(m_view->ModelField()->lineEdit(), "abc");
        QCOMPARE(m_view->ModelField()->currentIndex(), 0);
        QCOMPARE(m_view->ModelField()->currentText(), QString("MR-415DK"));
    }

    void modelWithoutSelectionStoresItsCode()
    {
        // A model code the list does not know leaves the field empty; storing writes
        // index -1 + 0x37.
        m_doc->Image()[kModelCode] = 0x39;
        m_view->OnInitialUpdate();
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // StoreImage writes "1.txt" into the current directory, so the test switches to a
        // temporary directory and switches back before asserting.
        QDir::setCurrent(dir.path());
        m_view->StoreImage();
        QDir::setCurrent(previous);
        // The empty model field has index -1, and -1 + 0x37 gives the 0x36 stored here.
        QCOMPARE(m_doc->Image()[kModelCode], std::uint8_t{0x36});
        QVERIFY(QFile::exists(QDir(dir.path()).filePath("1.txt")));
    }

private:
    std::unique_ptr<CHaldenDoc> m_doc;
    std::unique_ptr<CHaldenView> m_view;
};

QTEST_MAIN(ViewDisplayTest)
#include "ViewDisplayTest.moc"
