// Channels through the clipboard: copied as a spreadsheet's tab-separated rows and as CHIRP
// CSV at once, so they paste into a spreadsheet, into CHIRP and back into this table. What a
// pasted text means and whether the radio can hold it is decided in the model; this file
// moves the texts and asks before anything changes.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "frontend/TableSpellings.h"
#include "frontend/Translations.h"
#include "model/CellRules.h"
#include "model/CellValue.h"
#include "model/ChannelOrder.h"
#include "model/ChannelPaste.h"

namespace {

// The clipboard flavour CHIRP and spreadsheets read as a CSV file.
const QString kCsvMime = QStringLiteral("text/csv");

// The text field of the form that has the keyboard focus: a cell being typed, a header
// field, the edit field of an editable list.
QLineEdit* FocusedTextField(const QWidget* form)
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && form->isAncestorOf(field) && field->isVisible() ? field : nullptr;
}

// The clipboard's text: a spreadsheet's or our own plain text first, as it holds every
// column of the table; else CHIRP's CSV.
QString ClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        return data->text();
    if (data && data->hasFormat(kCsvMime))
        return QString::fromUtf8(data->data(kCsvMime));
    return QString();
}

}  // namespace

void CHaldenView::CopyChannels(const std::vector<int>& channels)
{
    const mr::ChannelTable table = TableTexts();
    auto* data = new QMimeData;
    // The spreadsheet gets the table as the user reads it; CHIRP its own file, whatever the
    // language.
    data->setText(
        QString::fromStdString(mr::ChannelsAsText(table, channels, mr::TableSpellings(mr::CurrentLanguage()))));
    data->setData(kCsvMime, QByteArray::fromStdString(mr::ChannelsAsChirpCsv(table, channels)));
    QGuiApplication::clipboard()->setMimeData(data);
}

QLineEdit* CHaldenView::TextFieldForCopy() const
{
    // A header field copies its text; a cell being typed its selected text, and the
    // channel when nothing is selected in it.
    QLineEdit* field = FocusedTextField(this);
    return field && (field != m_editCell || field->hasSelectedText()) ? field : nullptr;
}

void CHaldenView::OnCopy()
{
    if (QLineEdit* field = TextFieldForCopy()) {
        field->copy();
        return;
    }
    // A value picked in an open list is part of what the table shows.
    CommitCellEditor();
    const std::vector<int> channels = ChannelsToRearrange();
    if (channels.empty())
        return;
    CopyChannels(channels);
    emit StatusHint(tr("已复制 %1 个信道").arg(channels.size()));
}

void CHaldenView::OnCut()
{
    if (IsLinkBusy())
        return;  // the transfer owns the table until it ends
    if (QLineEdit* field = TextFieldForCopy()) {
        field->cut();
        return;
    }
    CommitCellEditor();
    const std::vector<int> channels = ChannelsToRearrange();
    if (channels.empty())
        return;
    CopyChannels(channels);
    // A cut channel becomes an empty channel, the bytes the table does not show included.
    RearrangeChannels(CountedStep(QT_TR_N_NOOP("剪切 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
        mr::ClearChannels(image, channels);
        return true;
    });
}

void CHaldenView::OnPaste()
{
    if (IsLinkBusy())
        return;
    const QString text = ClipboardText();
    const std::string utf8 = text.toStdString();
    const std::optional<std::string> value = mr::SingleClipboardValue(utf8);
    // A header field takes any text; a cell being typed one value, whole channels going
    // into the table.
    if (QLineEdit* field = FocusedTextField(this); field && (field != m_editCell || value)) {
        // A spreadsheet's single cell comes with a line end, which a field cannot hold.
        if (value)
            field->insert(QString::fromStdString(*value));
        else
            field->paste();
        return;
    }
    CommitCellEditor();
    if (text.trimmed().isEmpty()) {
        mr::Alert(this, tr("剪贴板中没有可粘贴的信道或数值。"));
        return;
    }
    if (value) {
        PasteIntoCell(*value);
        return;
    }

    // From the first selected channel, or the current row's when none is selected.
    const std::vector<int> target = ChannelsToRearrange();
    if (target.empty())
        return;
    const int first = target.front();
    // Rows copied in either language paste alike.
    const mr::ChirpImport pasted =
        mr::PasteChannels(utf8, TableTexts(), first, BandIndex(), mr::TableSpellingsOfEveryLanguage());
    RowsQuestion texts;
    texts.unreadable = tr("无法粘贴：%1");
    texts.none = tr("剪贴板中没有可粘贴的信道。");
    texts.noneRows = tr("\n\n以下行无法粘贴：\n");
    texts.question = tr("从信道 %1 起粘贴 %2 个信道，覆盖这些信道原有的内容。").arg(first).arg(pasted.taken);
    texts.skippedRows = tr("\n\n以下行无法粘贴，将被略过，其信道保持不变：\n");
    // Pasting what was copied asks nothing; a question comes only with something to tell.
    texts.always = false;
    if (!ConfirmRows(pasted, texts))
        return;
    RecordStep(CountedStep(QT_TR_N_NOOP("粘贴 %n 个信道"), pasted.taken), [&] { SetChangedRows(pasted); });
}

void CHaldenView::PasteIntoCell(const std::string& value)
{
    const long r = m_grid->GetRow();
    const long c = m_grid->GetCol();
    if (r < 1 || c < mr::kColRxFreq || c > mr::kColScanAdd)
        return;
    const mr::CellValue checked =
        mr::CheckCellValue(static_cast<int>(c), value, BandIndex(), mr::TableSpellingsOfEveryLanguage());
    const QString column = mr::DisplayWord("Channel", mr::kColumnHeaders[c]);
    if (!checked.ok) {
        mr::Alert(this, tr("“%1”不能粘贴到信道 %2 的%3：%4")
                            .arg(QString::fromStdString(value))
                            .arg(r)
                            .arg(column, mr::DisplayMessage(checked.reason)));
        return;
    }
    // The checked value goes in as a value typed and confirmed in the cell would.
    mr::ChannelRow row = RowTexts(r);
    if (c == mr::kColRxFreq || c == mr::kColTxFreq)
        mr::CommitFrequency(row, static_cast<int>(c), checked.text, BandIndex(), mr::CommitPath::kEnter);
    else if (c == mr::kColRxTone || c == mr::kColTxTone)
        row[static_cast<std::size_t>(c)] = mr::ToneCommitValue(row, checked.text);
    else
        mr::CommitFlag(row, static_cast<int>(c), checked.text, mr::CommitPath::kEnter);
    RecordCellStep(r, c, row);
}
