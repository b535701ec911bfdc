#include "app/CHaldenApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/AfterFirstPaint.h"
#include "app/CAboutBoxDlg.h"
#include "app/CMainFrame.h"
#include "app/DesktopIntegration.h"
#include "app/Icons.h"
#include "app/ShellCommand.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "frontend/MessageText.h"
#include "model/ChannelPlans.h"
#include "model/ToneTable.h"

// The help pages and desktop files are compiled into the library; a static library needs
// its resources registered by hand. Outside any namespace, as the resource symbol is global.
static void InitResources()
{
    Q_INIT_RESOURCE(mr415dk);
}

namespace {

CHaldenApp* g_pTheApp = nullptr;

// The printing service's printers: the default one for an empty name.
bool SelectSystemPrinter(QPrinter& printer, const QString& name, QString& error)
{
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            error = QCoreApplication::translate("CHaldenApp", "没有安装打印机，无法打印。\nNo printer is installed.");
        else if (name.isEmpty())
            error =
                QCoreApplication::translate("CHaldenApp", "没有默认打印机，无法打印。\nThere is no default printer.");
        else
            error =
                QCoreApplication::translate("CHaldenApp", "找不到打印机“%1”。\nPrinter \"%1\" not found.").arg(name);
        return false;
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    return true;
}

// A start that cannot go on: the box for the user, a line for a script that started us.
void ReportStartFailure(const QString& message)
{
    std::fprintf(stderr, "mr415dk: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    mr::Alert(nullptr, message);
}

}  // namespace

CHaldenApp::CHaldenApp(QObject* parent) : QObject(parent)
{
    InitResources();
    g_pTheApp = this;
}

CHaldenApp::~CHaldenApp()
{
    m_pMainWnd.reset();
    m_pDocument.reset();
    if (g_pTheApp == this)
        g_pTheApp = nullptr;
}

CHaldenApp* CHaldenApp::Instance()
{
    return g_pTheApp;
}

CHaldenView* CHaldenApp::GetView() const
{
    return m_pMainWnd ? m_pMainWnd->GetActiveView() : nullptr;
}

QPrinter& CHaldenApp::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

bool CHaldenApp::InitInstance(const QStringList& arguments)
{
    m_recentFiles.Load();
    // The tone list must be complete before the form fills its tone editor.
    (void)mr::ToneTable::Instance();

    m_pDocument = std::make_unique<CHaldenDoc>();
    // The main window and every later one take the program's icon from here.
    QApplication::setWindowIcon(mr::AppIcon());
    m_pMainWnd = std::make_unique<CMainFrame>(this, m_pDocument.get());

    const ShellCommand command = ParseShellCommand(arguments);
    const bool printing = command.kind == ShellCommand::kPrint || command.kind == ShellCommand::kPrintTo;
    QString file = command.file;
    if (printing && file.isEmpty()) {
        // A desktop's print action started from the menu names no file: ask for one.
        file = mr::AskOpenFileName(m_pMainWnd.get());
        if (file.isEmpty()) {
            m_pMainWnd.reset();
            return false;
        }
    }
    if (file.isEmpty()) {
        OnFileNew();
    } else {
        m_pDocument->OnNewDocument();
        if (!OpenDocumentFile(file)) {
            m_pMainWnd.reset();
            return false;
        }
    }
    if (printing) {
        // Printing from the command line ends the start once the page is out.
        RegisterFileType();
        PrintFromCommandLine(command.kind == ShellCommand::kPrintTo, command.printer);
        m_pMainWnd.reset();
        return false;
    }

    m_pMainWnd->show();
    // The window first: the desktop's file type can wait until it is on the screen.
    mr::AfterFirstPaint(m_pMainWnd.get(), [this] { RegisterFileType(); });
    return true;
}

void CHaldenApp::RegisterFileType()
{
    if (!m_bRegisterFileType || mr::IsInstalledWithDesktopEntry())
        return;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        mr::RegisterDesktopFileType(dataHome, QFileInfo(QApplication::applicationFilePath()).absoluteFilePath());
}

void CHaldenApp::PrintFromCommandLine(bool printTo, const QString& printerName)
{
    if (printTo && printerName.isEmpty()) {
        // No printer named (a desktop cannot name one): the print dialog asks.
        m_nExitCode = GetView()->OnFilePrint(Printer()) ? 0 : 1;
        return;
    }
    QString error;
    const bool printed = (m_printerLookup ? m_printerLookup : SelectSystemPrinter)(Printer(), printerName, error) &&
                         GetView()->OnFilePrintDirect(Printer(), error);
    if (!printed)
        ReportStartFailure(error);
    m_nExitCode = printed ? 0 : 1;
}

void CHaldenApp::ExitInstance()
{
    m_recentFiles.Save();
}

void CHaldenApp::RecentFilesChanged()
{
    // Kept at once, so the list survives whatever ends the program.
    m_recentFiles.Save();
    if (m_pMainWnd)
        m_pMainWnd->RefreshRecentFiles();
}

bool CHaldenApp::IsLinkBusy() const
{
    return GetView() && GetView()->IsLinkBusy();
}

bool CHaldenApp::OpenDocumentFile(const QString& path)
{
    if (IsLinkBusy())
        return false;  // a file dropped on the window while the radio is being read or written
    if (!SaveModified())
        return false;
    return LoadDocumentFile(path);
}

bool CHaldenApp::LoadDocumentFile(const QString& path)
{
    QString error;
    if (!m_pDocument->OnOpenDocument(path, error)) {
        mr::Alert(m_pMainWnd.get(), error);
        return false;
    }
    m_pDocument->SetPathName(QFileInfo(path).absoluteFilePath());
    m_recentFiles.Add(path);
    RecentFilesChanged();
    GetView()->OnInitialUpdate();
    return true;
}

bool CHaldenApp::SaveModified()
{
    // A value still being typed counts as a change; one the cell refuses keeps its editor
    // open, and the document stays.
    if (GetView() && !GetView()->CommitPendingEdits())
        return false;
    if (!m_pDocument->IsModified())
        return true;
    // The question offers only what can be done: no saving while an exchange owns the image.
    const bool canSave = !IsLinkBusy();
    const QMessageBox::StandardButton answer = mr::ShowMessage(
        m_pMainWnd.get(), QString::fromUtf8(mr::kAppName), tr("是否保存对 %1 的更改？").arg(m_pDocument->GetTitle()),
        QMessageBox::Warning,
        canSave ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::No | QMessageBox::Cancel,
        canSave ? QMessageBox::Yes : QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return OnFileSave();
    return answer == QMessageBox::No;
}

void CHaldenApp::OnFileNew()
{
    if (!SaveModified())
        return;
    m_pDocument->OnNewDocument();
    GetView()->OnInitialUpdate();
}

void CHaldenApp::OnFileNewFromPlan()
{
    if (IsLinkBusy())
        return;
    QString name;
    std::string text;
    mr::Message error;
    if (!GetView()->AskChannelPlan(tr("新建自频道方案"), name, text))
        return;
    mr::RadioImage image{};
    if (!mr::NewImageFromChannelPlan(text, image, error)) {
        mr::Alert(m_pMainWnd.get(), tr("频道方案“%1”不能使用：%2").arg(name, mr::DisplayMessage(error)));
        return;
    }
    if (!SaveModified())
        return;
    m_pDocument->OnNewDocument();
    m_pDocument->Image() = image;
    GetView()->OnInitialUpdate();
}

void CHaldenApp::OnFileOpen()
{
    const QString path = mr::AskOpenFileName(m_pMainWnd.get());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CHaldenApp::DoSave(const QString& path)
{
    QString error;
    if (!m_pDocument->OnSaveDocument(path, error)) {
        mr::Alert(m_pMainWnd.get(), error);
        return false;
    }
    m_pDocument->SetPathName(QFileInfo(path).absoluteFilePath());
    m_recentFiles.Add(path);
    RecentFilesChanged();
    return true;
}

bool CHaldenApp::OnFileSave()
{
    // A save stores the form into the image, which a running transfer owns until it ends.
    if (IsLinkBusy())
        return false;
    // What is being typed is saved too; a refused cell value keeps its editor and saves nothing.
    if (!GetView()->CommitPendingEdits())
        return false;
    if (m_pDocument->GetPathName().isEmpty())
        return OnFileSaveAs();
    return DoSave(m_pDocument->GetPathName());
}

bool CHaldenApp::OnFileSaveAs()
{
    if (IsLinkBusy() || !GetView()->CommitPendingEdits())
        return false;
    QString proposed = m_pDocument->ProposedPathName();
    if (proposed.isEmpty())
        proposed = m_pDocument->GetTitle() + QString::fromUtf8(mr::kFileExtension);
    const QString path = mr::AskSaveFileName(m_pMainWnd.get(), proposed);
    if (path.isEmpty())
        return false;
    return DoSave(path);
}

void CHaldenApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_pMainWnd.get());
    mr::ExecModal(dialog);
}

void CHaldenApp::OnOpenRecentFirst()
{
    OnOpenRecentFile(0);
}

void CHaldenApp::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.Size() || IsLinkBusy())
        return;
    const QString path = m_recentFiles.Entries().at(index);
    // Cancelling the save question (or the Save As it leads to) keeps the entry: only a file
    // that fails to open leaves the list.
    if (!SaveModified())
        return;
    if (!LoadDocumentFile(path)) {
        m_recentFiles.Remove(path);
        RecentFilesChanged();
    }
}

void CHaldenApp::OnAbout()
{
    CAboutBoxDlg about(m_pMainWnd.get());
    mr::ExecModal(about);
}
