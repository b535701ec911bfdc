// Two channels typed with the keyboard alone, saved, and checked byte by byte in the
// ".sin" file and in the "1.txt" dump written beside the program.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "EditTestSupport.h"
#include "editor/CMSFlexGrid.h"
#include "model/ImageLayout.h"

using namespace mr;

class EditTypingTest : public QObject {
    Q_OBJECT
private slots:
    void twoChannelsTypedThenSaved()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
        auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });

        MessageLog log;
        EditBench b;
        b.m_view->OnEditChannel();  // Ctrl+G: the table at channel 1, receive frequency

        // Channel 1: receive, transmit, receive tone typed in lower case, transmit tone,
        // busy lock switched on with the arrow key.
        b.Type("145.0125");
        b.Enter();
        b.Type("146.025");
        b.Enter();
        b.Type("d023n");
        b.Enter();
        b.Type("67.0");
        b.Enter();
        b.Press(Qt::Key_Up);
        b.Enter();
        // Channel 2: the transmit frequency and the receive tone kept as offered.
        b.Type("150.005");
        b.Enter();
        b.Enter();
        b.Enter();
        b.Type("88.5");
        b.Enter();
        b.Enter();
        // Channel 3 is being typed when the file is saved: a save does not commit it.
        b.Type("151");
        QCOMPARE(b.EditorText(), QString("151"));
        // The header fields, still by keyboard; the cell editor stays open meanwhile.
        b.m_view->CommandWordField()->setFocus();
        b.Type("1234");
        b.Enter();  // on to the next field
        QVERIFY(QApplication::focusWidget() != b.m_view->CommandWordField());
        b.m_view->AniField()->setFocus();
        b.Type("12ab");
        QCOMPARE(b.m_view->AniField()->text(), QString("12AB"));
        b.m_view->PttIdField()->setFocus();
        b.Press(Qt::Key_Down);
        b.Press(Qt::Key_Down);
        QCOMPARE(b.m_view->PttIdField()->currentText(), QString("两者"));

        QCOMPARE(b.RowTexts(1), (QStringList{"145.01250", "146.02500", "D023N", "67.0", "是", "高", "宽", "是"}));
        QCOMPARE(b.RowTexts(2), (QStringList{"150.00500", "150.00500", "OFF", "88.5", "否", "高", "宽", "是"}));
        QCOMPARE(log.Texts(), QStringList{"Please directly double click inside the table"});

        QVERIFY(!QFile::exists("1.txt"));
        const QString path = QDir(dir.path()).filePath("two.sin");
        QString error;
        QVERIFY2(b.m_doc->OnSaveDocument(path, error), qPrintable(error));
        QVERIFY(b.m_view->IsCellEditorOpen());
        QCOMPARE(b.RowTexts(3), (QStringList{"", "", "", "", "", "", "", ""}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 1024);

        RadioImage expected = NewDocumentImage();
        const std::uint8_t channel1[16] = {0x50, 0x12, 0x50, 0x14, 0x00, 0x25, 0x60, 0x14,
                                           0x23, 0x80, 0x70, 0x06, 0xFA, 0xFF, 0xFF, 0xFF};
        const std::uint8_t channel2[16] = {0x00, 0x05, 0x00, 0x15, 0x00, 0x05, 0x00, 0x15,
                                           0xFF, 0xFF, 0x85, 0x08, 0xFB, 0xFF, 0xFF, 0xFF};
        std::copy(std::begin(channel1), std::end(channel1), expected.begin() + ChannelOffset(1));
        std::copy(std::begin(channel2), std::end(channel2), expected.begin() + ChannelOffset(2));
        // Empty rows: no frequencies or tones; busy lock off, narrow, low power, no scan.
        for (int n = 3; n <= kChannelCount; ++n)
            expected[ChannelOffset(n) + kRecFlags] = 0xE7;
        const std::uint8_t word[6] = {'1', '2', '3', '4', 0xFF, 0xFF};
        std::copy(std::begin(word), std::end(word), expected.begin() + kCommandWord);
        const std::uint8_t ani[8] = {'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF};
        std::copy(std::begin(ani), std::end(ani), expected.begin() + kAniCode);
        expected[kSignalFlags] = 0x07;  // PTT-ID "both" in bits 0-1 of the default 0x05
        for (int i = 0; i < 1024; ++i)
            QVERIFY2(static_cast<std::uint8_t>(bytes[i]) == expected[static_cast<std::size_t>(i)],
                     qPrintable(QStringLiteral("byte 0x%1: %2, expected %3")
                                    .arg(i, 3, 16, QChar('0'))
                                    .arg(static_cast<std::uint8_t>(bytes[i]), 2, 16, QChar('0'))
                                    .arg(expected[static_cast<std::size_t>(i)], 2, 16, QChar('0'))));

        // The dump: 64 lines of 16 "|"-prefixed decimals, the same bytes as the file.
        QFile dump("1.txt");
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        QVERIFY(text.endsWith("\r\n"));
        const QList<QByteArray> lines = text.chopped(2).split('\n');
        QCOMPARE(lines.size(), 64);
        QCOMPARE(lines[1], QByteArray("|80|18|80|20|0|37|96|20|35|128|112|6|250|255|255|255\r"));
        for (int row = 0; row < 64; ++row) {
            QByteArray line = lines[row];
            if (line.endsWith('\r'))
                line.chop(1);
            QVERIFY(line.startsWith('|'));
            const QList<QByteArray> fields = line.mid(1).split('|');
            QCOMPARE(fields.size(), 16);
            for (int k = 0; k < 16; ++k)
                QCOMPARE(fields[k].toInt(), static_cast<int>(static_cast<std::uint8_t>(bytes[row * 16 + k])));
        }
    }
};

QTEST_MAIN(EditTypingTest)
#include "EditTypingTest.moc"
