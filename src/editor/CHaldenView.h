#pragma once
// The main form: the radio-wide header fields above the table of the 16 channels. It shows
// the document's image (DisplayImage) and writes the form back into it (StoreImage); the
// channel edits live only in the table between those two moments.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/DocumentState.h"
#include "editor/StepName.h"
#include "link/PowerTuning.h"
#include "link/ProgrammingJob.h"
#include "link/RadioBusy.h"
#include "link/RadioPort.h"
#include "model/ChirpCsv.h"
#include "model/FormTexts.h"
#include "model/ReportLayout.h"

namespace mr {
enum class CellMessage;
}

class CHaldenDoc;
class CMSFlexGrid;
class CProgressDlg;
class QAction;
class QComboBox;
class QDialog;
class QMessageBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;

class CHaldenView : public QWidget {
    Q_OBJECT
public:
    explicit CHaldenView(CHaldenDoc* document, QWidget* parent = nullptr);
    ~CHaldenView() override;

    CHaldenDoc* GetDocument() const { return m_pDocument; }

    // After every New and every successful Open: one-time set-up of the table and its
    // editors, then the whole form redrawn from the image.
    void OnInitialUpdate();
    // Fills the table and the header fields from the image; reads the image only.
    void DisplayImage();
    // Table and header fields into the image, then the "1.txt" dump in the current folder; a
    // dump that is skipped (a file of the user's by that name, a folder that cannot take it)
    // is said as a result, and kept for the result of the write that stored the image.
    void StoreImage();

    // Controls to members (save = true) or members to controls.
    void UpdateData(bool save);

    // Header field rules.
    void OnEditChangeModel();
    void OnEditChangeBand();
    void OnUpdateAni();

    // The status-bar hint for the widget under the mouse.
    QString HintFor(const QWidget* widget) const;

    // Whether a write is read back and compared (on unless the user switched it off).
    void SetVerifyAfterWrite(bool verify) { m_bVerifyAfterWrite = verify; }
    // Whether a write first reads the radio into the backup folder (off unless asked for).
    void SetBackupBeforeWrite(bool backup) { m_bBackupBeforeWrite = backup; }
    // Whether a write first reads the radio and lists what it would change, writing only
    // when the user agrees (off unless asked for).
    void SetPreviewBeforeWrite(bool preview) { m_bPreviewBeforeWrite = preview; }

    // Port choice: only the name is kept; nothing is opened here.
    const QString& Port() const { return m_strPort; }
    void SetPort(const QString& name);
    void OnPortCom1();
    void OnPortCom2();
    void OnPortCom3();
    void OnPortCom4();
    void OnUpdatePortCom1(QAction* item) const;
    void OnUpdatePortCom2(QAction* item) const;
    void OnUpdatePortCom3(QAction* item) const;
    void OnUpdatePortCom4(QAction* item) const;
    // The four port items name the device each stands for (or that nothing is connected)
    // after their labels ("COM1(&P)\tCtrl+C", the key kept last); their tooltips say how the
    // name was resolved.
    void DescribePortItems(const std::array<QAction*, 4>& items, const std::array<QString, 4>& labels) const;

    // ---- Programming transfer (CHaldenViewTransfer.cpp) ----
    // Read and Write open the progress dialog; its Start button posts OnTransfer.
    void OnRead();
    void OnWrite();
    // The transfer itself (the dialog's WM_TRANSFER); the parameters are not used.
    long OnTransfer(long wParam, long lParam);
    // ---- Backups and the radio (CHaldenViewBackups.cpp) ----
    // Lists the backups, and writes the chosen one back into the radio after asking; always
    // checked, the document untouched.
    void OnRestoreBackup();
    // Reads the radio and lists how it differs from the document, writing nothing.
    void OnCompareWithRadio();
    // An exchange holds the radio: the commands that would start another one must wait.
    bool IsLinkBusy() const { return m_radioBusy.IsBusy(); }
    // The token every exchange of the window takes while it holds the port.
    mr::RadioBusy& RadioBusy() { return m_radioBusy; }
    // Where the window's exchanges get their lines (the machine's serial ports by default).
    void SetLineOpener(mr::LineOpener opener) { m_lineOpener = std::move(opener); }
    const mr::LineOpener& LineOpener() const { return m_lineOpener; }
    // The transfer's progress dialog, made when a transfer first needs it (not at start-up:
    // the first window does not show it).
    CProgressDlg* ProgressDialog() const;
    // ---- end of programming transfer ----

    // ---- Closing while the radio is busy (CHaldenViewClosing.cpp) ----
    // The window wants to close: the exchange holding the radio is brought to its end (a
    // write asks how), then ReadyToClose follows, unless the user chose to keep it running.
    void EndExchangeForClose();
    // The question a close during a write shows while the write goes on; null otherwise.
    QMessageBox* CloseQuestion() const;
    // ---- end of closing ----

    // ---- Channel lists (CHaldenViewCsv.cpp) ----
    // Reads a CHIRP CSV file into the table, as one step, after a confirmation that lists
    // the rows it cannot take. Not while the radio is busy.
    void OnImportCsv();
    // Writes the table's channels as a CHIRP CSV file.
    void OnExportCsv();
    // The table's sixteen rows as they stand.
    mr::ChannelTable TableTexts() const;
    // ---- end of channel lists ----

    // ---- Copying and pasting channels (CHaldenViewClipboard.cpp) ----
    // Copy puts the selected channels (the current row's when none is selected) on the
    // clipboard as tab-separated text of the table's columns and as CHIRP CSV (text/csv).
    // Cut copies them and then empties them, as one step. A text field with the keyboard
    // focus (a cell being typed, a header field) copies and cuts its own text instead.
    void OnCopy();
    void OnCut();
    // Whole channels from the clipboard into consecutive channels from the current row on,
    // as one step, after telling which rows cannot be taken and why; a single value goes
    // into the current cell through the cell's checks. A text field with the focus pastes
    // into itself. Nothing while the radio is busy.
    void OnPaste();
    // ---- end of copying and pasting ----

    // ---- Channel plans (CHaldenViewPlans.cpp) ----
    // Asks which plan to use (the shipped ones and the user's), titled title; false when
    // the user cancels or the plan cannot be read (after saying why).
    bool AskChannelPlan(const QString& title, QString& name, std::string& text);
    // The chosen plan's channels in place of the table's, as one step, when the plan fits
    // the document's band; otherwise a message says which band it needs.
    void OnApplyChannelPlan();
    // The table's channels as a plan of the user's (CHIRP CSV in the plans folder).
    void OnSaveAsChannelPlan();
    // ---- end of channel plans ----

    // ---- Power tuning (CHaldenViewTuning.cpp) ----
    // Open the port, put the radio into programming mode, ask for the value and show the
    // tuning dialog, which keeps the port until it closes.
    void OnHighPowerTune();
    void OnLowPowerTune();

    // ---- Online tuning (CHaldenViewOnlineTuning.cpp) ----
    // The online tuning dialog; the radio counts as busy while it is shown.
    void OnOnlineTuning();
    // ---- end of online tuning ----

    // ---- Printing the settings report (CHaldenViewPrint.cpp) ----
    // What the report shows: the document's settings, the model and band as their lists
    // have them selected, and the table's cells as they stand, edits not yet stored too.
    mr::ReportSource ReportSource() const;
    // Draws the report on the printer's page (a printed sheet or a preview page); false
    // when the printer does not take it.
    bool OnPrint(QPrinter& printer);
    // The print dialog, offering page 1 only, then the report on the printer chosen.
    // True when the page went out; false when the dialog was cancelled or printing failed.
    bool OnFilePrint(QPrinter& printer);
    // The report printed at once, without the dialog; false with a message when the
    // printer could not take the page.
    bool OnFilePrintDirect(QPrinter& printer, QString& error);
    // A preview window with the report's single page. Its close box first runs
    // confirmClose, which keeps the preview open by returning false.
    void OnFilePrintPreview(QPrinter& printer, std::function<bool()> confirmClose = {});
    // The report as a PDF file on the printer's paper, after asking for the file's name.
    void OnFileExportPdf(const QPrinter& printer);
    // ---- end of printing ----

    // ---- The document's history (CHaldenViewHistory.cpp) ----
    // The document as it stands: the image, the table's texts and the header fields shown.
    DocumentState CurrentState() const;
    // Puts state into the image, the table and the header fields; an open cell editor is
    // closed without writing its text.
    void RestoreState(const DocumentState& state);
    // Runs change as one step of the document's history, named name (the undo item shows
    // "撤销 " and the name, in the language of the moment). A change that leaves the document
    // as it was records nothing. Header fields typed and not recorded yet become a step of
    // their own first. Returns whether a step was recorded. Every change to the document goes
    // through here.
    bool RecordStep(const StepName& name, const std::function<void()>& change);
    // Header fields the user changed since the last step become a step (mergeId: see
    // CDocumentStep).
    void RecordHeaderEdits(int mergeId = -1);
    // What the user is in the middle of becomes part of the document: the open cell editor
    // is committed and typed header fields recorded. False, with the cell's message shown and
    // its editor still open, when the cell refuses the value typed.
    bool CommitPendingEdits();
    // Undo takes back the typing of an open cell editor first, when there is any; otherwise
    // the last step. Nothing while the radio is busy.
    void OnUndo();
    void OnRedo();
    // ---- end of the history ----

    // ---- Selected channels and their order (CHaldenViewChannels.cpp) ----
    // The channels whose rows are selected (by their numbers in the table's first column,
    // with Shift and Ctrl), numbered 1 to 16, ascending. Empty when no row is selected: a
    // current cell alone selects no channel.
    std::vector<int> SelectedChannels() const;
    // Selects the rows of channels (1 to 16); others are left out.
    void SelectChannels(const std::vector<int>& channels);
    void OnSelectAllChannels();
    // Each of these is one step of the history and keeps every byte of the channels it does
    // not move. Not while the radio is busy; an open cell editor is committed first.
    // Move the selected channels (or the current one) one place; the selection follows.
    void OnMoveChannelsUp();
    void OnMoveChannelsDown();
    // The selected channels, in channel order, to stand together before channel `before`
    // (17: at the end), as dragging their rows does.
    void MoveChannelsTo(const std::vector<int>& channels, int before);
    // An empty channel at the current row, the channels from there on shifting down;
    // refused with a message while channel 16 is in use.
    void OnInsertChannel();
    // Removes the selected channels (or the current one); those after shift up and the
    // last ones become empty.
    void OnDeleteChannels();
    // Empties the selected channels.
    void OnClearChannels();
    // Orders the channels by receive frequency, empty ones last.
    void OnSortChannels();
    // ---- end of selected channels ----

    // Channel editing (bodies in CHaldenViewEdit.cpp).
    void OnEditChannel();
    void OnDblClickGrid();
    void OnMouseDownGrid(short button, short shift, long x, long y);
    void OnKeyPressGrid(short& keyAscii);
    void OnEnterCell();
    void OnLeaveCell();
    void ShowCellEditor(int ch, QWidget* editor);
    QWidget* GetColumnEditor() const;
    // Sees every event of the form's controls first; true swallows the event.
    bool PreTranslateMessage(QObject* target, QEvent* event);
    // Commits the open cell editor into its cell, as leaving the cell does (nothing when no
    // editor is open). For commands that need the table complete, such as the write transfer.
    void CommitCellEditor();
    bool IsCellEditorOpen() const;
    // Closes an open editor without writing its text into the table.
    void DiscardCellEditor();
    // Commits the open editor as leaving its cell would, except that a frequency the cell
    // refuses keeps the editor open (after the message) and returns false.
    bool CommitCellEditorOrKeep();

    // Widgets, for the frame and for tests.
    CMSFlexGrid* Grid() const { return m_grid; }
    QComboBox* ModelField() const { return m_comboModel; }
    QComboBox* BandField() const { return m_comboBand; }
    QComboBox* PttIdField() const { return m_comboPttId; }
    QLineEdit* CommandWordField() const { return m_editCommandWord; }
    QLineEdit* AniField() const { return m_editAni; }
    int BandIndex() const;

    // Accepted frequency range per band index, 10 Hz units.
    QString m_strCommandWord;
    QString m_strAni;

signals:
    // Text for the status bar's message pane.
    void StatusHint(const QString& text);
    // How the last piece of work ended (a transfer done, a plan applied, a dump skipped),
    // for the status bar's result pane, which keeps it while hints come and go.
    void ResultMessage(const QString& text);
    // The form's size is settled: the frame may shrink to fit it.
    void FormLaidOut();
    // The form was laid out again for texts of another language: it may have grown.
    void FormRetranslated();
    // The radio became busy or free (IsLinkBusy changed).
    void LinkBusyChanged(bool busy);
    // The exchange a close was waiting for has ended: the window may close now.
    void ReadyToClose();
    // SelectedChannels() changed.
    void ChannelSelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new interface language: the form's texts, lists and column widths follow at once.
    void changeEvent(QEvent* event) override;

private:
    // ---- channel lists (CHaldenViewCsv.cpp) ----
    // Texts of the question an import or a paste asks before it changes anything.
    struct RowsQuestion {
        QString unreadable;   // the text cannot be read at all; %1 the reason
        QString none;         // no row can be taken
        QString noneRows;     // heading of the rows that failed, when none can be taken
        QString question;     // what OK does
        QString skippedRows;  // heading of the rows left out
        bool always = true;   // ask even when every row is taken without assumptions
        bool notes = true;    // list what was assumed and the columns not read
    };
    // Tells what cannot be taken and asks; false when nothing is to change.
    bool ConfirmRows(const mr::ChirpImport& imported, const RowsQuestion& texts);
    // The rows imported.changed marks into the table.
    void SetChangedRows(const mr::ChirpImport& imported);
    // ---- end of channel lists ----

    // ---- copying and pasting (CHaldenViewClipboard.cpp) ----
    // The text field copy and cut work on instead of channels, or nullptr.
    QLineEdit* TextFieldForCopy() const;
    void CopyChannels(const std::vector<int>& channels);
    // One value into the current cell, checked as the cell's editor checks it.
    void PasteIntoCell(const std::string& value);
    // Del with no channel selected: empties the current cell as one step of the history.
    void ClearCurrentCell();
    // ---- end of copying and pasting ----

    // ---- history (CHaldenViewHistory.cpp) ----
    mr::HeaderFields HeaderShown() const;
    bool PushStep(StepName name, DocumentState before, int mergeId = -1);
    // A step named with a text of the form's own (marked QT_TR_NOOP) that counts channels.
    static StepName CountedStep(const char* source, std::size_t count);
    void OnHeaderTyped();
    void OnHeaderEditFinished();
    // ---- end of history ----

    // ---- channel order (CHaldenViewChannels.cpp) ----
    // The table's channels stored into a copy of the image, change applied to it and, when
    // it returns true, the result shown and kept as one step named name. Returns whether
    // the step was taken.
    bool RearrangeChannels(const StepName& name, const std::function<bool(mr::RadioImage&)>& change);
    // The selected channels, or the current cell's channel when no row is selected.
    std::vector<int> ChannelsToRearrange() const;
    // Selects the channels moved from `from` to `to` (the same order; sorted: `from` taken
    // in channel order), the current cell going with its channel.
    void FollowChannels(std::vector<int> from, const std::vector<int>& to, bool sorted);
    // ---- end of channel order ----

    // ---- channel editing (CHaldenViewEdit.cpp) ----
    // Commits the open editor; with keepRefused a refused frequency keeps it open.
    bool CommitEditor(bool keepRefused);
    // The row's texts into the table as one step named after the cell.
    void RecordCellStep(long row, long col, const mr::ChannelRow& texts);
    // A value picked in a list column: with several channels selected, the current row's
    // among them, every selected channel takes it as one step; otherwise RecordCellStep.
    void RecordListCellStep(long row, long col, const mr::ChannelRow& texts, const std::string& value);
    // The user changed the open editor's value since it opened.
    bool CellEditorChanged() const;
    void OnEnterKey(QWidget* focus);
    void PreloadCellEditor(QWidget* editor);
    mr::ChannelRow RowTexts(long row) const;
    void SetRowTexts(long row, const mr::ChannelRow& texts);
    void CloseCellEditor(QWidget* editor);
    std::array<QWidget*, 6> CellEditors() const;
    void ShowCellMessage(mr::CellMessage message);
    void ShowCellMessages(const std::vector<mr::CellMessage>& messages);
    // ---- end of channel editing ----

    void CreateControls();
    void LayOutForm();
    void PlaceHeaderLabels();
    void FitTable();
    void RetranslateForm();
    void CreateEditors();
    void SetUpTable();
    void WatchChildren(QWidget* root);
    void UpdatePortItem(QAction* item, const char* name) const;

    CHaldenDoc* m_pDocument;
    CMSFlexGrid* m_grid = nullptr;
    QGroupBox* m_groupSettings = nullptr;
    QComboBox* m_comboModel = nullptr;
    QComboBox* m_comboBand = nullptr;
    QComboBox* m_comboPttId = nullptr;
    QLineEdit* m_editCommandWord = nullptr;
    QLineEdit* m_editAni = nullptr;
    QLabel* m_labelChannels = nullptr;
    std::array<QLabel*, 5> m_headerLabels{};
    // The table's place on the form and its columns' widths as the form's proportions make
    // them; a title in a wider language widens its column.
    QRect m_gridTemplate;
    std::array<int, mr::kTableColumns> m_columnWidths{};

    // Cell editors, children of the grid's viewport, hidden until a cell is edited.
    QLineEdit* m_editCell = nullptr;
    QComboBox* m_comboTone = nullptr;
    QComboBox* m_comboBusyLock = nullptr;
    QComboBox* m_comboPower = nullptr;
    QComboBox* m_comboWidth = nullptr;
    QComboBox* m_comboScanAdd = nullptr;
    bool m_bFormSetUp = false;       // the table sized and the form watched, at the first document
    bool m_bEditorsCreated = false;  // the cell editors, made when the table is first entered
    // The open editor's value when it opened.
    QString m_strEditorOpened;
    // The header fields as the history last saw them.
    mr::HeaderFields m_recordedHeader;
    // Merge id of the keys typed into a header field in one go.
    static constexpr int kFirstHeaderTyping = 1000;
    static constexpr int kLastHeaderTyping = 1000000;
    int m_nHeaderTyping = kFirstHeaderTyping;

    // Link state.
    QString m_strPort = QStringLiteral("COM1");
    // What the progress dialog's Start runs.
    enum class RadioTask { kRead, kWrite, kRestore, kCompare };
    RadioTask m_task = RadioTask::kRead;
    // The task writes into the radio.
    bool WritesRadio() const { return m_task == RadioTask::kWrite || m_task == RadioTask::kRestore; }
    // A restore's image and the file it came from, from the choice until the transfer.
    mr::RadioImage m_restoreImage{};
    QString m_strRestoreFile;
    // Programming transfer: the dialog lives as long as the view (a Qt child of it).
    void OpenTransferDialog(RadioTask task);
    void RunRestore();
    void RunCompare();
    // A job on the chosen port, opened the window's way; a write is recorded in the audit log.
    mr::JobOptions JobOptionsFor(mr::TransferDirection direction);
    // The command word a read compares with the radio's: the field's text when asked.
    mr::CommandWordSource FormCommandWord();
    void RunPowerTuning(mr::PowerLevel level);
    void TunePower(mr::PowerLevel level);
    void DisconnectProgressDialog();
    mutable CProgressDlg* m_pProgressDlg = nullptr;
    bool m_bTransferRunning = false;
    mr::LineOpener m_lineOpener = mr::OpenSystemLine;
    mr::RadioBusy m_radioBusy;
    std::optional<mr::RadioBusy::Hold> m_transferHold;
    // Why the last StoreImage skipped the dump; empty when it wrote it.
    QString m_strDumpSkipped;
    // A transfer's result for the status bar (pattern: %1 the seconds it took), with what the
    // store before a write had to say.
    void ShowTransferDone(const QString& pattern, std::chrono::milliseconds took);
    bool m_bVerifyAfterWrite = true;
    bool m_bBackupBeforeWrite = false;
    bool m_bPreviewBeforeWrite = false;
    std::optional<mr::RadioBusy::Hold> m_powerTuningHold;
    // The tuning dialog holding the radio, while one is shown.
    QPointer<QDialog> m_pTuningDialog;
    // Closing while the radio is busy.
    void AskHowToCloseDuringWrite();
    void RadioFreed();
    bool m_bCloseWhenFree = false;
    QPointer<QMessageBox> m_pCloseQuestion;
};
