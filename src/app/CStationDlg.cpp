/*
 * Runs a window that writes one master image into radios on many serial ports. Each port found
 * gets a tile and a slot on a RadioBoard, and the board runs the jobs. A 100 ms timer calls
 * Refresh, which reads the board's snapshot, counts each finished job once, collects its audit
 * record into per-image batches and drives automatic mode. A start first builds the ANI pool from
 * the fields, which is kept until a field changes, then takes the master image from the document
 * or a file, then takes one ANI number. The collected records feed the CSV export, the printed
 * report and the PDF.
 */
#include "app/CStationDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/CStationTile.h"
#include "desktop/MessageBoxes.h"
#include "frontend/MessageText.h"
#include "frontend/Translations.h"
#include "link/PortDiagnostics.h"
#include "model/AuditLog.h"
#include "model/Backups.h"
#include "model/FormTexts.h"
#include "model/SafeFile.h"
#include "model/Sha256.h"
#include "model/SinFile.h"
#include "print/BatchReportPainter.h"
#include "print/ReportPdf.h"

namespace {

constexpr int kRefreshMs = 100;
constexpr int kRescanTicks = 10;  // new USB adapters are looked for once a second
constexpr int kTileColumns = 4;
constexpr const char* kSource = "station";
// Used only by the save dialog in OnExportRecords.
constexpr mr::FileKind kRecordFiles = {"", QT_TRANSLATE_NOOP("FileKind", "导出记录"), "CSV (*.csv)", ".csv"};

// Default for Setup::listPorts: the machine's serial devices, with built-in ports included only
// when the box is checked.
std::vector<mr::StationPort> MachinePorts(bool includeBuiltIn)
{
    return mr::StationPorts(mr::ListSerialDevices(), includeBuiltIn);
}

}  // namespace

CStationDlg::CStationDlg(Setup setup, QWidget* parent)
    : QDialog(parent),
      m_setup(std::move(setup)),
      m_pMasterBox(new QGroupBox(this)),
      m_pBrowse(new QPushButton(m_pMasterBox)),
      m_pSettingsBox(new QGroupBox(this)),
      m_pStartLabel(new QLabel(m_pSettingsBox)),
      m_pStepLabel(new QLabel(m_pSettingsBox)),
      m_pWriteAll(new QPushButton(this)),
      m_pCancelAll(new QPushButton(this)),
      m_pExportRecords(new QPushButton(this)),
      m_pPrintReport(new QPushButton(this)),
      m_pExportPdf(new QPushButton(this)),
      m_pClose(new QPushButton(this)),
      m_pFromDocument(new QRadioButton(this)),
      m_pFromFile(new QRadioButton(this)),
      m_pFile(new QLineEdit(this)),
      m_pMasterSum(new QLabel(this)),
      m_pAniOn(new QCheckBox(this)),
      m_pAniStart(new QLineEdit(QStringLiteral("0001"), this)),
      m_pAniStep(new QSpinBox(this)),
      m_pBackup(new QCheckBox(this)),
      m_pVerify(new QCheckBox(this)),
      m_pContinueVersion(new QCheckBox(this)),
      m_pBuiltIn(new QCheckBox(this)),
      m_pTileGrid(nullptr),
      m_pCounters(new QLabel(this)),
      m_pAutomatic(new QPushButton(this)),
      m_pTimer(new QTimer(this))
{
    // A caller such as a test can hand in its own port list; without one the window lists the
    // machine's ports.
    if (!m_setup.listPorts)
        m_setup.listPorts = MachinePorts;

    auto* masterRow = new QHBoxLayout(m_pMasterBox);
    // The current document is the default source of the master image.
    m_pFromDocument->setChecked(true);
    masterRow->addWidget(m_pFromDocument);
    masterRow->addWidget(m_pFromFile);
    masterRow->addWidget(m_pFile, 1);
    masterRow->addWidget(m_pBrowse);
    masterRow->addWidget(m_pMasterSum);
    connect(m_pBrowse, &QPushButton::clicked, this, &CStationDlg::BrowseMaster);

    auto* settingsRow = new QHBoxLayout(m_pSettingsBox);
    // The start field takes at most kAniLength characters, the length of one ANI.
    m_pAniStart->setMaxLength(static_cast<int>(mr::kAniLength));
    // Wide enough for the longest start with every digit in view: the frame, the field's own
    // margin of 2 on each side and the cursor around the digits.
    const int digitsWidth =
        m_pAniStart->fontMetrics().horizontalAdvance(QString(static_cast<int>(mr::kAniLength), QLatin1Char('0')));
    const int frameWidth = m_pAniStart->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pAniStart);
    m_pAniStart->setMinimumWidth(digitsWidth + 2 * frameWidth + 6);
    m_pAniStart->setInputMask(QString());
    m_pAniStep->setRange(1, 9999);
    settingsRow->addWidget(m_pAniOn);
    m_pStartLabel->setBuddy(m_pAniStart);
    settingsRow->addWidget(m_pStartLabel);
    settingsRow->addWidget(m_pAniStart);
    m_pStepLabel->setBuddy(m_pAniStep);
    settingsRow->addWidget(m_pStepLabel);
    settingsRow->addWidget(m_pAniStep);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(m_pBackup);
    settingsRow->addWidget(m_pVerify);
    settingsRow->addWidget(m_pContinueVersion);
    settingsRow->addWidget(m_pBuiltIn);
    settingsRow->addStretch(1);
    // The write options start from the values the main window passed in Setup.
    m_pBackup->setChecked(m_setup.backup);
    m_pVerify->setChecked(m_setup.verify);
    // A changed sequence counts from its new start.
    connect(m_pAniOn, &QCheckBox::toggled, this, [this] { m_bPoolReady = false; });
    connect(m_pAniStart, &QLineEdit::textChanged, this, [this] { m_bPoolReady = false; });
    connect(m_pAniStep, &QSpinBox::valueChanged, this, [this] { m_bPoolReady = false; });

    auto* tilesHost = new QWidget(this);
    m_pTileGrid = new QGridLayout(tilesHost);
    m_pTileGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pTilesArea = new QScrollArea(this);
    m_pTilesArea->setWidgetResizable(true);
    // Tab goes into the tiles, and the area scrolls to the button that takes the focus.
    m_pTilesArea->setFocusPolicy(Qt::NoFocus);
    m_pTilesArea->setWidget(tilesHost);

    auto* buttons = new QHBoxLayout;
    // Automatic is a toggle; its state reaches m_bAutomatic through SetAutomatic.
    m_pAutomatic->setCheckable(true);
    buttons->addWidget(m_pCounters, 1);
    for (QPushButton* button :
         {m_pAutomatic, m_pWriteAll, m_pCancelAll, m_pExportRecords, m_pPrintReport, m_pExportPdf, m_pClose})
        buttons->addWidget(button);
    connect(m_pExportRecords, &QPushButton::clicked, this, &CStationDlg::OnExportRecords);
    connect(m_pPrintReport, &QPushButton::clicked, this, &CStationDlg::OnPrintReport);
    connect(m_pExportPdf, &QPushButton::clicked, this, &CStationDlg::OnExportReportPdf);
    connect(m_pWriteAll, &QPushButton::clicked, this, &CStationDlg::OnWriteAll);
    connect(m_pCancelAll, &QPushButton::clicked, this, &CStationDlg::OnCancelAll);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pAutomatic, &QPushButton::toggled, this, &CStationDlg::SetAutomatic);
    // Checking the built-in box adds those ports at once. Unchecking it removes no tile already
    // shown, because AddNewPorts only adds.
    connect(m_pBuiltIn, &QCheckBox::toggled, this, &CStationDlg::AddNewPorts);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMasterBox);
    layout->addWidget(m_pSettingsBox);
    layout->addWidget(m_pTilesArea, 1);
    layout->addLayout(buttons);
    resize(1100, 640);
    RetranslateUi();

    // The tiles exist before the first tick, so the Refresh below already has them to show.
    AddNewPorts();
    int ticks = 0;
    // ticks is captured by value into a mutable lambda, so the counter lives in the lambda itself.
    // Ticks 10, 20, 30 and so on rescan the ports, and every tick refreshes.
    connect(m_pTimer, &QTimer::timeout, this, [this, ticks]() mutable {
        if (++ticks % kRescanTicks == 0)
            AddNewPorts();
        Refresh();
    });
    m_pTimer->start(kRefreshMs);
    // This Refresh fills the tiles and counters before the first timer tick.
    Refresh();
}

void CStationDlg::RetranslateUi()
{
    setWindowTitle(tr("批量写频"));
    m_pMasterBox->setTitle(tr("主镜像"));
    m_pFromDocument->setText(tr("当前文档"));
    m_pFromFile->setText(tr("文件:"));
    m_pFile->setAccessibleName(tr("主镜像文件"));
    m_pBrowse->setText(tr("浏览..."));
    m_pSettingsBox->setTitle(tr("设置"));
    m_pAniOn->setText(tr("按序列分配 ANI"));
    m_pStartLabel->setText(tr("起始"));
    m_pAniStart->setAccessibleName(tr("ANI 起始"));
    m_pStepLabel->setText(tr("步长"));
    m_pAniStep->setAccessibleName(tr("ANI 步长"));
    m_pTilesArea->setAccessibleName(tr("各串口的对讲机"));
    m_pBackup->setText(tr("写频前备份"));
    m_pVerify->setText(tr("写频后校验"));
    m_pContinueVersion->setText(tr("版本询问时继续"));
    m_pBuiltIn->setText(tr("包括内置串口"));
    m_pAutomatic->setText(tr("自动"));
    m_pWriteAll->setText(tr("全部写入"));
    m_pCancelAll->setText(tr("全部取消"));
    m_pExportRecords->setText(tr("导出记录..."));
    m_pPrintReport->setText(tr("打印批次报告..."));
    m_pExportPdf->setText(tr("导出 PDF..."));
    m_pExportPdf->setToolTip(tr("将批次报告保存为 PDF 文件"));
    m_pClose->setText(tr("关闭"));
}

void CStationDlg::changeEvent(QEvent* event)
{
    // The base class handles the event first; only a language change needs the texts redone.
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateUi();
    Refresh();  // the tiles' states and reasons, the counters
}

CStationDlg::~CStationDlg()
{
    // The board is cancelled and joined here as well, which covers a window destroyed without a
    // close event first.
    m_board.CancelAll();
    m_board.JoinAll();
}

void CStationDlg::closeEvent(QCloseEvent* event)
{
    // Every radio is told as a cancelled write is told, then the window goes.
    m_board.CancelAll();
    m_board.JoinAll();
    // This Refresh after the join counts the results of the cancelled jobs and shows each tile's
    // last state before the window goes.
    Refresh();
    QDialog::closeEvent(event);
}

std::vector<CStationTile*> CStationDlg::Tiles() const
{
    // The tiles come in the order they appeared, which is the grid's order. Every name in m_order
    // has an entry in m_tiles, because AddNewPorts adds both together.
    std::vector<CStationTile*> tiles;
    for (const std::string& port : m_order)
        tiles.push_back(m_tiles.at(port).tile);
    return tiles;
}

CStationTile* CStationDlg::TileFor(const QString& port) const
{
    const auto found = m_tiles.find(port.toStdString());
    // nullptr when no tile has that port's name.
    return found == m_tiles.end() ? nullptr : found->second.tile;
}

void CStationDlg::AddNewPorts()
{
    // The port list is asked for again on each call. A port that already has a tile is matched by
    // name and skipped, so a rescan only adds tiles.
    for (const mr::StationPort& port : m_setup.listPorts(m_pBuiltIn->isChecked())) {
        if (m_tiles.count(port.name))
            continue;
        TileState state;
        state.path = port.path;
        // The board's slot index links this tile to its job; Refresh reads the snapshot at this
        // index.
        state.slot = m_board.Add(port.name);
        state.tile = new CStationTile(QString::fromStdString(port.name), QString::fromStdString(port.path),
                                      QString::fromStdString(mr::IdentifyDevice(port.path).byId), this);
        const int at = static_cast<int>(m_order.size());
        // The grid fills rows of four. For example, the sixth tile has at = 5 and lands in row 5 /
        // 4 = 1, column 5 % 4 = 1.
        m_pTileGrid->addWidget(state.tile, at / kTileColumns, at % kTileColumns);
        const std::string name = port.name;
        // The handlers capture the port's name and look the state up on each click. That way they
        // reach the entry stored in m_tiles below, not the local copy being filled here.
        connect(state.tile, &CStationTile::StartClicked, this, [this, name] { StartTile(m_tiles.at(name)); });
        connect(state.tile, &CStationTile::CancelClicked, this,
                [this, name] { m_board.Cancel(m_tiles.at(name).slot); });
        // A port present when its tile appears has not "appeared" for automatic mode.
        std::error_code ec;
        state.present = std::filesystem::exists(state.path, ec);
        m_tiles[name] = state;
        m_order.push_back(name);
    }
    // The tab chain is rebuilt after every scan so that new tiles join it.
    OrderTabs();
}

void CStationDlg::OrderTabs()
{
    // Tab goes through the window as it reads, top to bottom: the master image, the settings,
    // the tiles row by row, then the buttons at the bottom.
    QList<QWidget*> chain = {m_pFromDocument, m_pFromFile, m_pFile,   m_pBrowse,          m_pAniOn,  m_pAniStart,
                             m_pAniStep,      m_pBackup,   m_pVerify, m_pContinueVersion, m_pBuiltIn};
    for (const std::string& name : m_order)
        chain << m_tiles.at(name).tile->StartButton() << m_tiles.at(name).tile->CancelButton();
    chain << QList<QWidget*>{m_pAutomatic,   m_pWriteAll,  m_pCancelAll, m_pExportRecords,
                             m_pPrintReport, m_pExportPdf, m_pClose};
    // Each widget is linked to the one before it, which gives one chain from the first source
    // button to Close.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CStationDlg::BrowseMaster()
{
    const QString file = mr::AskOpenFileName(this);
    // An empty name means the dialog was cancelled; the source and the field stay as they were.
    if (file.isEmpty())
        return;
    m_pFile->setText(file);
    // Choosing a file also switches the source to that file.
    m_pFromFile->setChecked(true);
}

bool CStationDlg::TakeMaster(mr::RadioImage& master)
{
    if (m_pFromFile->isChecked()) {
        mr::Message error;
        master = mr::NewDocumentImage();
        // What goes to the radios must be an image and nothing else: a longer file is some
        // other document whose first 1024 bytes would be written into every radio.
        if (m_pFile->text().isEmpty() || !mr::LoadExactSinFile(m_pFile->text().toStdString(), master, error)) {
            // On failure nothing is started, and the sum label keeps the value from the last image
            // taken.
            mr::Alert(this, tr("没有可写入的主镜像"), mr::DisplayMessage(error));
            return false;
        }
    } else {
        // The document image is taken again at every start, so an edit made in the main window
        // between starts goes into the next radio.
        master = m_setup.documentImage();
    }
    const std::string sum =
        mr::Sha256Hex(std::string_view(reinterpret_cast<const char*>(master.data()), master.size()));
    // The label shows the first 12 of the 64 hex digits of the SHA-256 with an ellipsis, and the
    // tooltip holds all 64. This lets the user tell which image the last start took.
    m_pMasterSum->setText(QStringLiteral("SHA-256 %1…").arg(QString::fromStdString(sum.substr(0, 12))));
    m_pMasterSum->setToolTip(QString::fromStdString(sum));
    return true;
}

bool CStationDlg::PrepareAniPool()
{
    // The pool is built once and then kept. A change to the ANI fields clears m_bPoolReady, and
    // Refresh disables those fields while any job runs, so the numbers are not restarted in the
    // middle of a batch.
    if (m_bPoolReady)
        return true;
    if (!m_pAniOn->isChecked()) {
        // With the sequence off, the pool has no sequence, and the counters show a dash for the
        // remaining count.
        m_aniPool = mr::AniPool();
    } else {
        mr::AniSequence sequence;
        mr::Message error;
        // An invalid start or step shows an alert and leaves m_bPoolReady false, so the next start
        // tries again from the fields.
        if (!mr::AniSequence::Make(m_pAniStart->text().toStdString(), m_pAniStep->value(), sequence, error)) {
            mr::Alert(this, tr("ANI 序列无效"), mr::DisplayMessage(error));
            return false;
        }
        m_aniPool = mr::AniPool(sequence);
    }
    m_bPoolReady = true;
    return true;
}

void CStationDlg::StartTile(TileState& tile)
{
    // A running slot is never started twice. The pool is prepared before the master is taken, so
    // an invalid sequence is reported before any file is read.
    if (m_board.Slot(tile.slot).running || !PrepareAniPool())
        return;
    mr::RadioImage master;
    if (!TakeMaster(master))
        return;
    const std::optional<std::string> ani = m_aniPool.Take();
    // nullopt means the sequence is used up: the tile is marked failed with that reason and no job
    // starts. An empty string leaves options.ani unset.
    if (!ani) {
        m_board.Update(tile.slot, [](mr::RadioSlot& slot) {
            slot.state = mr::RadioState::kFailed;
            slot.message = mr::Message::Of("CStationDlg", QT_TRANSLATE_NOOP("CStationDlg", "ANI 序列已用完"));
        });
        Refresh();
        return;
    }
    mr::JobOptions options;
    options.port = m_board.Slot(tile.slot).port;
    options.opener = m_setup.opener;
    options.commandWord = mr::FixedCommandWord(mr::CommandWordFromImage(master));
    options.verify = m_pVerify->isChecked();
    options.backup = m_pBackup->isChecked();
    options.backupFolder = mr::BackupFolder();
    if (!ani->empty())
        options.ani = *ani;
    options.auditLog = mr::AuditLogPath();
    options.source = kSource;
    // The master is kept with the tile, so Refresh files the finished job's record under the image
    // it wrote, even if the source changes in the meantime.
    tile.master = master;
    // awaitingResult holds what Start returned; when it is false, Refresh never counts this slot's
    // result.
    tile.awaitingResult = m_board.Start(tile.slot, options, master, m_pContinueVersion->isChecked());
    Refresh();
}

void CStationDlg::OnWriteAll()
{
    for (const std::string& port : m_order) {
        TileState& tile = m_tiles.at(port);
        const mr::RadioSlot slot = m_board.Slot(tile.slot);
        // Only present, idle tiles start. A tile showing a done or failed result is left alone
        // until its slot is reset.
        if (tile.present && !slot.running && slot.state == mr::RadioState::kIdle)
            StartTile(tile);
    }
}

void CStationDlg::OnCancelAll()
{
    m_board.CancelAll();
}

void CStationDlg::SetAutomatic(bool on)
{
    // m_bAutomatic is what Refresh reads. The button is set only when it differs, so a call from
    // code keeps the button and the flag in step.
    m_bAutomatic = on;
    if (m_pAutomatic->isChecked() != on)
        m_pAutomatic->setChecked(on);
}

void CStationDlg::Refresh()
{
    // One snapshot is taken for the whole pass, so every tile is judged from the same moment of
    // the board.
    const std::vector<mr::RadioSlot> snapshot = m_board.Snapshot();
    for (const std::string& port : m_order) {
        TileState& tile = m_tiles.at(port);
        const mr::RadioSlot& slot = snapshot[tile.slot];
        std::error_code ec;
        const bool present = std::filesystem::exists(tile.path, ec);
        // Each result is counted once: awaitingResult is cleared on the first pass that sees the
        // job ended with a result.
        if (tile.awaitingResult && !slot.running && slot.result) {
            tile.awaitingResult = false;
            m_counts.Count(slot.result->outcome);
            if (slot.result->record) {
                m_records.push_back(*slot.result->record);
                mr::AddToBatches(m_batches, tile.master, *slot.result->record);
            }
            // A number the radio may hold is spent, even when its write failed.
            if (!slot.result->aniSpent)
                m_aniPool.GiveBack(slot.ani);
        }
        // wasPresent and present give AutoStep the change in presence since the last pass, 100 ms
        // earlier, along with the slot's state.
        const bool wasPresent = tile.present;
        tile.present = present;
        if (m_bAutomatic) {
            switch (mr::AutoStep(wasPresent, present, slot.state)) {
                case mr::AutoAction::kStart:
                    StartTile(tile);
                    break;
                case mr::AutoAction::kReset:
                    m_board.Reset(tile.slot);
                    break;
                case mr::AutoAction::kNone:
                    break;
            }
        }
        // The tile is shown from a fresh Slot, not from the snapshot, because StartTile or Reset
        // above may have changed it.
        tile.tile->Show(m_board.Slot(tile.slot), present);
    }
    // The remaining ANI count shows only when a sequence is on and the pool is built. Otherwise it
    // shows a dash, for example before the first start after a field change.
    m_pCounters->setText(tr("已写入 %1    失败 %2    剩余 ANI %3")
                             .arg(m_counts.written)
                             .arg(m_counts.failed)
                             .arg(m_aniPool.HasSequence() && m_bPoolReady ? QString::number(m_aniPool.Remaining())
                                                                          : QStringLiteral("-")));
    // While any job runs, the source and ANI fields are disabled, so neither the pool nor the
    // choice of source changes under running jobs. The backup and verify boxes stay enabled and
    // affect only later starts.
    const bool running = m_board.AnyRunning();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pAniOn, m_pAniStart, m_pAniStep, m_pFromDocument, m_pFromFile, m_pFile})
        w->setEnabled(!running);
}

bool CStationDlg::HaveRecords()
{
    if (!m_records.empty())
        return true;
    mr::Alert(this, tr("此窗口还没有写入任何对讲机，没有记录。"));
    return false;
}

QPrinter& CStationDlg::Printer()
{
    // The printer given in Setup takes precedence. Otherwise one is made at high resolution on
    // first use and kept, so the settings chosen in the print dialog carry over to the next print
    // and to the PDF's page layout.
    if (m_setup.printer)
        return m_setup.printer();
    if (!m_pOwnPrinter)
        m_pOwnPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pOwnPrinter;
}

bool CStationDlg::ExportRecords(const QString& path, QString& error) const
{
    mr::Message message;
    // The records as the user reads them: each message in the interface language.
    const mr::MessageWords words = [](const char* context, const std::string& text) {
        return mr::TrUtf8(context, text.c_str());
    };
    // QFile::encodeName gives the path in the file system's own encoding.
    if (mr::SaveFileSafely(QFile::encodeName(path).toStdString(), mr::AuditCsvText(m_records, words), message))
        return true;
    error = mr::DisplayMessage(message);
    return false;
}

void CStationDlg::OnExportRecords()
{
    if (!HaveRecords())
        return;
    const QString path = mr::AskSaveFileName(this, tr("写频记录.csv"), kRecordFiles);
    QString error;
    if (!path.isEmpty() && !ExportRecords(path, error))
        mr::Alert(this, error);
}

bool CStationDlg::PrintReport(QPrinter& printer, QString& error) const
{
    // A PDF is made whole and then saved, never left half-written.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return mr::WriteBatchReportPdf(printer.outputFileName(), m_batches, printer.pageLayout(), error);
    QPainter painter;
    // The area starts at 0,0 because the painter's origin is the corner of the paint rectangle.
    // Its size is that rectangle in device pixels at the printer's resolution.
    const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // If begin, painting or end returns false, the result is the same message, naming the printer.
    if (painter.begin(&printer) && mr::PaintBatchReport(painter, printer, area, m_batches) && painter.end())
        return true;
    error = tr("无法在“%1”上打印。").arg(printer.printerName());
    return false;
}

void CStationDlg::OnPrintReport()
{
    if (!HaveRecords())
        return;
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    // Printing a selection and printing the current page are both turned off, since the report has
    // neither.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (mr::ExecModal(dialog) != QDialog::Accepted)
        return;
    QString error;
    if (!PrintReport(printer, error))
        mr::Alert(this, error);
}

void CStationDlg::OnExportReportPdf()
{
    if (!HaveRecords())
        return;
    const QString path = mr::AskSaveFileName(this, tr("批次报告.pdf"), mr::kPdfFiles);
    if (path.isEmpty())
        return;
    QString error;
    // The page layout comes from Printer(), so the PDF matches what printing would give with the
    // same setup.
    if (!mr::WriteBatchReportPdf(path, m_batches, Printer().pageLayout(), error))
        mr::Alert(this, error);
}
