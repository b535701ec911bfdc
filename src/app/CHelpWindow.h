#pragma once
// The program's help: HTML pages with a contents list and a keyword index beside them.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The contents and index pane with the first page.
    void ShowTopics();
    // The first page, the contents of the help.
    void ShowContents();
    QString CurrentPage() const;
    bool IsNavigationVisible() const;

protected:
    // A new interface language: the window's texts and the page shown follow at once.
    void changeEvent(QEvent* event) override;

private:
    void Open(const QString& page);
    void Retranslate();

    QTabWidget* m_pTabs;
    QListWidget* m_pContents;
    QListWidget* m_pIndex;
    QLineEdit* m_pFilter;
    QTextBrowser* m_pBrowser;
};
