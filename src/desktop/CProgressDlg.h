#pragma once
// The small modeless window of a programming transfer: Start, Cancel, a progress bar and a
// status line. The view owns the object for its whole life; the window exists only from a
// Read or Write command until the transfer ends or the user cancels before starting.
#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit CProgressDlg(QWidget* parent);

    // Creates the window (when there is none), fresh from the template, and shows it,
    // centred over centreOver. Returns false when the window already existed.
    bool Create(QWidget* centreOver);
    // Ends the window; the object stays for the next command.
    void DestroyWindow();
    bool HasWindow() const { return m_bHasWindow; }
    // Start has been pressed in this window.
    bool IsRunning() const;

    void SetStatusText(const QString& text);
    // The title and the status line as a catalogue's context and source text, so that they
    // follow a language change while the transfer runs.
    void SetTitle(const char* context, const char* source);
    void SetStatus(const char* context, const std::string& source);
    QString StatusText() const;
    void SetPosition(int position);
    int Position() const;

    // Set by Cancel while a transfer runs; the transfer polls it.
    bool m_bCancel = false;
    QPushButton* m_btnStart;
    QPushButton* m_btnCancel;
    QProgressBar* m_wndProgress;
    QLabel* m_staticDone;
    QLabel* m_staticStatus;

signals:
    // Start was pressed: the owner runs the transfer (posted, so it starts once the click has
    // been handled).
    void StartRequested();
    // The window came or went: the view disables the commands that would start a second
    // exchange while it exists.
    void WindowChanged(bool exists);

protected:
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Retranslate();
    bool m_bHasWindow = false;

    // A text of the window's kept as its catalogue's context and source; no context: none.
    struct Words {
        const char* context = nullptr;
        std::string source;
    };
    static QString Shown(const Words& words);
    Words m_title;   // set by the command before the window is created
    Words m_status;  // the running transfer's status line, when it is a catalogue's text
};
