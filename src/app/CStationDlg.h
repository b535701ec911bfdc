#pragma once
// The programming station: one master image written into many radios at once, one tile per
// serial port, each radio with its own ANI from a sequence, started all together, one by
// one, or by itself when a programming cable is plugged in. The radios' jobs run on threads
// of their own; the window only looks at them, so it stays responsive however many run.
#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "link/RadioBoard.h"
#include "link/RadioPort.h"
#include "link/StationRules.h"
#include "model/BatchReport.h"

class CStationTile;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimer;

class CStationDlg : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        // The image the main window would write now (its document, the table stored).
        std::function<mr::RadioImage()> documentImage;
        mr::LineOpener opener = mr::OpenSystemLine;
        // The ports to offer; the machine's by default.
        std::function<std::vector<mr::StationPort>(bool includeBuiltIn)> listPorts;
        bool verify = true;
        bool backup = false;
        // The program's printer, its page set up as the user chose; the station makes its
        // own when none is given. Asked for only when something is printed.
        std::function<QPrinter&()> printer;
    };

    CStationDlg(Setup setup, QWidget* parent = nullptr);
    ~CStationDlg() override;

    // Starts every idle tile whose port is there.
    void OnWriteAll();
    void OnCancelAll();
    void SetAutomatic(bool on);
    // Looks at the ports and the radios now, as the timer does.
    void Refresh();

    // The records of the radios this window has written, as the audit log's CSV, saved
    // whole to a file the user names.
    void OnExportRecords();
    // The batch report (one page per master image) on a printer the user picks, or as a PDF.
    void OnPrintReport();
    void OnExportReportPdf();
    // The same with the file or printer already chosen; false with the message.
    bool ExportRecords(const QString& path, QString& error) const;
    bool PrintReport(QPrinter& printer, QString& error) const;
    const std::vector<mr::AuditRecord>& Records() const { return m_records; }

    // For tests and the benchmark.
    std::vector<CStationTile*> Tiles() const;
    CStationTile* TileFor(const QString& port) const;
    const mr::RadioBoard& Board() const { return m_board; }
    QLabel* Counters() const { return m_pCounters; }
    QCheckBox* AniSequenceBox() const { return m_pAniOn; }
    QLineEdit* AniStartField() const { return m_pAniStart; }
    QSpinBox* AniStepField() const { return m_pAniStep; }
    QCheckBox* BackupBox() const { return m_pBackup; }
    QCheckBox* VerifyBox() const { return m_pVerify; }
    QCheckBox* ContinueVersionBox() const { return m_pContinueVersion; }
    QPushButton* AutomaticButton() const { return m_pAutomatic; }
    QRadioButton* FileSourceButton() const { return m_pFromFile; }
    QLineEdit* FileField() const { return m_pFile; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Another interface language: every text again in it, whatever runs.
    void changeEvent(QEvent* event) override;

private:
    struct TileState {
        CStationTile* tile = nullptr;
        std::size_t slot = 0;
        std::string path;
        bool present = false;
        bool awaitingResult = false;  // a job was started and its end not yet counted
        mr::RadioImage master{};      // what the running or last job writes
    };

    // The window's own texts in the interface language; what the radios do is shown by Refresh.
    void RetranslateUi();
    void StartTile(TileState& tile);
    void AddNewPorts();
    void OrderTabs();
    // The master image as the source says; false (after a message) when there is none.
    bool TakeMaster(mr::RadioImage& master);
    // The ANI numbers, set up anew from the fields when no radio is being written.
    bool PrepareAniPool();
    void BrowseMaster();
    // False, after telling the user, when no radio has been written yet.
    bool HaveRecords();
    QPrinter& Printer();

    Setup m_setup;
    mr::RadioBoard m_board;
    mr::AniPool m_aniPool;
    bool m_bPoolReady = false;
    std::map<std::string, TileState> m_tiles;  // by the port's name
    std::vector<std::string> m_order;          // the ports in the order their tiles appear
    bool m_bAutomatic = false;
    std::vector<mr::AuditRecord> m_records;   // every write of this window, as it ended
    mr::StationCounts m_counts;               // the same writes, counted
    std::vector<mr::StationBatch> m_batches;  // the same by master image
    std::unique_ptr<QPrinter> m_pOwnPrinter;

    QGroupBox* m_pMasterBox;
    QPushButton* m_pBrowse;
    QGroupBox* m_pSettingsBox;
    QLabel* m_pStartLabel;
    QLabel* m_pStepLabel;
    QPushButton* m_pWriteAll;
    QPushButton* m_pCancelAll;
    QPushButton* m_pExportRecords;
    QPushButton* m_pPrintReport;
    QPushButton* m_pExportPdf;
    QPushButton* m_pClose;
    QRadioButton* m_pFromDocument;
    QRadioButton* m_pFromFile;
    QLineEdit* m_pFile;
    QLabel* m_pMasterSum;
    QCheckBox* m_pAniOn;
    QLineEdit* m_pAniStart;
    QSpinBox* m_pAniStep;
    QCheckBox* m_pBackup;
    QCheckBox* m_pVerify;
    QCheckBox* m_pContinueVersion;
    QCheckBox* m_pBuiltIn;
    QScrollArea* m_pTilesArea = nullptr;  // the tiles, one per port
    QGridLayout* m_pTileGrid;
    QLabel* m_pCounters;
    QPushButton* m_pAutomatic;
    QTimer* m_pTimer;
};
