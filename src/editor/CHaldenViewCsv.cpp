// Channel lists in CHIRP's CSV format, from and to the channel table. What a row means and
// whether the radio can hold it is decided in the model; this file asks for the file,
// confirms and moves the rows.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/MessageText.h"
#include "model/SafeFile.h"

namespace {

// Rows a confirmation lists by name before it only counts the rest.
constexpr int kListedProblems = 15;

// Lists at most kListedProblems rows, one message per line, each ending in a newline, then a
// single line counting the rest: 20 problems give 15 lines plus one saying 5 more. No problems
// give an empty string, which ConfirmRows reads as "nothing was skipped".
QString ProblemList(const std::vector<mr::ChirpProblem>& problems)
{
    QString list;
    for (int i = 0; i < static_cast<int>(problems.size()) && i < kListedProblems; ++i)
        list += mr::DisplayMessage(mr::ProblemMessage(problems[static_cast<std::size_t>(i)])) + QLatin1Char('\n');
    if (static_cast<int>(problems.size()) > kListedProblems)
        list += QCoreApplication::translate("CHaldenView", "……另有 %1 行\n")
                    .arg(static_cast<int>(problems.size()) - kListedProblems);
    return list;
}

// Each assumption or ignored column on its line; there are a few at most, one a column.
QString NoteList(const std::vector<mr::ChirpNote>& notes)
{
    QStringList lines;
    for (const mr::ChirpNote& note : notes)
        lines << mr::DisplayMessage(mr::NoteMessage(note));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Grid row n holds channel n and goes to slot n - 1, so channels 1 to kChannelCount fill slots 0
// to kChannelCount - 1.
mr::ChannelTable CHaldenView::TableTexts() const
{
    mr::ChannelTable table;
    for (int channel = 1; channel <= mr::kChannelCount; ++channel)
        table[static_cast<std::size_t>(channel - 1)] = RowTexts(channel);
    return table;
}

// Returns whether the rows may be taken. A file error or zero usable rows end in an alert and
// false. Otherwise the user is asked only when texts.always is set, rows were skipped, or notes
// are wanted and present; true then needs Ok.
bool CHaldenView::ConfirmRows(const mr::ChirpImport& imported, const RowsQuestion& texts)
{
    if (!imported.fileError.empty()) {
        mr::Alert(this, texts.unreadable.arg(mr::DisplayMessage(imported.fileError)));
        return false;
    }
    const QString problems = ProblemList(imported.problems);
    if (imported.taken == 0) {
        // The skipped rows are added only when there are any, so an empty file gets just the
        // "none" sentence.
        mr::Alert(this, texts.none + (problems.isEmpty() ? QString() : texts.noneRows + problems));
        return false;
    }
    // Assumed and ignored columns count only for callers that set texts.notes; without it they
    // neither force the question nor appear in it.
    const bool notes = texts.notes && (!imported.assumed.empty() || !imported.ignored.empty());
    if (!texts.always && problems.isEmpty() && !notes)
        return true;
    QString question = texts.question;
    if (texts.notes && !imported.assumed.empty())
        question += tr("\n\n文件未写明以下内容，将按此导入：\n") + NoteList(imported.assumed);
    if (texts.notes && !imported.ignored.empty())
        question += tr("\n\n以下列不导入：\n") + NoteList(imported.ignored);
    if (!problems.isEmpty())
        question += texts.skippedRows + problems;
    return mr::ShowMessage(this, QString::fromUtf8(mr::kAppName), question, QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void CHaldenView::OnImportCsv()
{
    if (IsLinkBusy())
        return;  // the transfer owns the table until it ends
    // Committing first puts an open editor's text into the table that TableTexts reads, and
    // records it as its own step ahead of the import's.
    CommitCellEditor();
    const QString path = mr::AskOpenFileName(this, mr::kCsvFiles);
    if (path.isEmpty())
        return;
    std::string text;
    mr::Message error;
    if (!mr::LoadChirpCsvFile(QFile::encodeName(path).toStdString(), text, error)) {
        mr::Alert(this, mr::DisplayMessage(error));
        return;
    }
    const mr::ChirpImport imported = mr::ImportChirpCsv(text, TableTexts(), BandIndex(), false);
    const QString name = QFileInfo(path).fileName();
    RowsQuestion texts;
    // Only %1 is filled here; %2 stays for ConfirmRows to fill with the file's error.
    texts.unreadable = tr("文件“%1”不是 CHIRP CSV 信道表：%2").arg(name);
    texts.none = tr("文件“%1”中没有可导入的信道。").arg(name);
    texts.noneRows = tr("\n\n以下行无法导入：\n");
    texts.question = tr("从“%1”导入 %2 个信道，覆盖信道表中的同号信道。").arg(name).arg(imported.taken);
    texts.skippedRows = tr("\n\n以下行无法导入，将被略过：\n");
    if (!ConfirmRows(imported, texts))
        return;

    // The rows change inside the lambda, so RecordStep takes the state before them and can push
    // one undoable step.
    RecordStep(CountedStep(QT_TR_N_NOOP("导入 %n 个信道"), imported.taken), [&] { SetChangedRows(imported); });
}

void CHaldenView::SetChangedRows(const mr::ChirpImport& imported)
{
    for (int channel = 1; channel <= mr::kChannelCount; ++channel) {
        const std::size_t slot = static_cast<std::size_t>(channel - 1);
        // Only slots the import marks as changed are written; every other channel keeps its
        // current texts.
        if (imported.changed[slot])
            SetRowTexts(channel, imported.table[slot]);
    }
}

void CHaldenView::OnExportCsv()
{
    CommitCellEditor();
    // Proposed: the document's file with the list's extension.
    const QString document = m_pDocument->GetPathName();
    // completeBaseName drops only the last suffix: "/data/radio.v2.dat" becomes
    // "/data/radio.v2.csv". A document with no path yet proposes "channels.csv".
    const QString proposed = document.isEmpty() ? QStringLiteral("channels.csv")
                                                : QFileInfo(document).path() + QLatin1Char('/') +
                                                      QFileInfo(document).completeBaseName() + QStringLiteral(".csv");
    const QString path = mr::AskSaveFileName(this, proposed, mr::kCsvFiles);
    if (path.isEmpty())
        return;
    const mr::ChirpExport exported = mr::ExportChirpCsv(TableTexts());
    mr::Message error;
    // The file is written before anything is reported, so the list of channels left out describes
    // a file that already exists.
    if (!mr::SaveFileSafely(QFile::encodeName(path).toStdString(), exported.text, error)) {
        mr::Alert(this, mr::DisplayMessage(error));
        return;
    }
    if (!exported.leftOut.empty()) {
        QStringList transmitOnly;
        QStringList lines;
        // Transmit-only channels share one line, put first, such as channels 3 and 7 together.
        // Each tone that cannot be expressed gets its own line.
        for (const mr::ChirpLeftOut& leftOut : exported.leftOut) {
            // `continue` keeps a transmit-only entry out of the tone lines below.
            if (leftOut.why == mr::ChirpLeftOut::kTransmitOnly) {
                transmitOnly << QString::number(leftOut.channel);
                continue;
            }
            const QString line = leftOut.why == mr::ChirpLeftOut::kRxTone
                                     ? tr("信道 %1 的接收信令 %2 CHIRP 无法表示，未导出。")
                                     : tr("信道 %1 的发射信令 %2 CHIRP 无法表示，未导出。");
            lines << line.arg(leftOut.channel).arg(QString::fromStdString(leftOut.tone));
        }
        if (!transmitOnly.isEmpty())
            lines.prepend(tr("信道 %1 只有发射频率，CHIRP 无法表示，未导出。").arg(transmitOnly.join(tr("、"))));
        mr::ShowMessage(this, QString::fromUtf8(mr::kAppName), lines.join(QLatin1Char('\n')), QMessageBox::Information,
                        QMessageBox::Ok);
    }
}
