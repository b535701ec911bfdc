#pragma once
// The application: start-up, the one document and its main window, the File commands with
// the recent-file list, and the About box.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/CRecentFileList.h"

class CHaldenDoc;
class CHaldenView;
class CMainFrame;
class QPrinter;

class CHaldenApp : public QObject {
    Q_OBJECT
public:
    explicit CHaldenApp(QObject* parent = nullptr);
    ~CHaldenApp() override;

    // The running application object, or nullptr.
    static CHaldenApp* Instance();

    // Start-up with the command line's arguments (without the program name): a ".sin" file
    // to open, or "/p file" and "/pt file printer [driver port]" to print it (a missing file
    // or printer is asked for). False ends the
    // program; a message has then been shown where there is something to say.
    bool InitInstance(const QStringList& arguments);
    // The process's exit status after InitInstance returned false: 0 when a command-line
    // print went out, 1 when the start failed.
    int ExitCode() const { return m_nExitCode; }
    // Writes the recent-file list back; call after the event loop ends.
    void ExitInstance();

    // Writes the ".sin" type and the desktop entry into the user's XDG folders at start-up,
    // once the main window has been painted (on by default).
    void SetRegisterFileType(bool on) { m_bRegisterFileType = on; }

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }
    CHaldenDoc* GetDocument() const { return m_pDocument.get(); }
    CHaldenView* GetView() const;
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    // The printer of this run: what Print Setup and the print dialog chose is kept for the
    // next print.
    QPrinter& Printer();
    // Points printer at the printer a command line names ("" for the system's default);
    // false with a message when there is no such printer. Tests print into PDF files.
    using PrinterLookup = std::function<bool(QPrinter& printer, const QString& name, QString& error)>;
    void SetPrinterLookup(PrinterLookup lookup) { m_printerLookup = std::move(lookup); }

    // The standard open of a file: on success the document takes the file's path and title,
    // the file goes to the top of the recent-file list and the form is redrawn. On failure
    // the message names the file and the reason, and nothing else changes.
    bool OpenDocumentFile(const QString& path);

    // Before the document is replaced (New, Open, a Read) or the program ends: what is being
    // typed is committed, then a modified document offers to be saved. False when a typed
    // cell value is refused, the user cancels or the save fails; the document then stays.
    bool SaveModified();

    void OnFileNew();
    // A new document holding a channel plan's channels, with the band the plan needs. The
    // plan is asked for and checked first, then unsaved changes are offered for saving.
    void OnFileNewFromPlan();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFilePrintSetup();
    void OnOpenRecentFirst();
    // index 0..3 of the recent-file list. An entry that fails to open leaves the list; one the
    // user only cancelled the save question for stays.
    void OnOpenRecentFile(int index);
    void OnAbout();

private:
    // The radio is being read or written: the document must neither be replaced nor saved.
    bool IsLinkBusy() const;
    bool DoSave(const QString& path);
    // OpenDocumentFile's open once the document may be replaced: false (after the message)
    // when the file does not open.
    bool LoadDocumentFile(const QString& path);
    // The ".sin" type and the desktop entry for this user, unless switched off or installed.
    void RegisterFileType();
    // A command-line print: the file is open; prints it on printerName ("" for the default
    // printer, or for /pt the one the print dialog offers) and sets the exit status.
    void PrintFromCommandLine(bool printTo, const QString& printerName);
    void RecentFilesChanged();

    std::unique_ptr<CHaldenDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::unique_ptr<QPrinter> m_pPrinter;
    CRecentFileList m_recentFiles;
    bool m_bRegisterFileType = true;
    PrinterLookup m_printerLookup;
    int m_nExitCode = 1;
};
