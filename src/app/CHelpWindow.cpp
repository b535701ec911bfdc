/*
 * A help dialog: a splitter puts a tab widget, holding a contents list and a filtered keyword
 * index, beside a QTextBrowser that shows installed HTML pages. Both lists are built from the
 * static tables below, and each item keeps its untranslated text and its page name. Retranslate
 * turns the kept text into the shown text, so a language change only needs to run it again.
 * Choosing an item opens its page through Open, and a language change reopens the current page in
 * the new language's folder.
 */
#include "app/CHelpWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/InstalledData.h"

namespace {
// One list row. text is a translation source that QT_TRANSLATE_NOOP only marks for extraction and
// leaves as it is; page is a file name that Open puts after the help folder.
struct Entry {
    const char* text;
    const char* page;
};
const Entry kContents[] = {{QT_TRANSLATE_NOOP("CHelpWindow", "帮助首页"), "index.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "文件：新建、打开、保存"), "files.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "信道表的编辑"), "channels.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "整机设置"), "settings.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "读频与写频、端口设置"), "radio.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "快捷键一览"), "keys.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "CSV 导入与导出"), "csv.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "打印与 PDF"), "pdf.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "写频后校验"), "verify.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "写频前备份"), "backups.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "批量写频"), "station.html"},
                           {QT_TRANSLATE_NOOP("CHelpWindow", "界面语言"), "languages.html"}};
// Index keywords, listed in this order. Several point to the same page, and the filter matches the
// start of their translated text.
const Entry kIndex[] = {{QT_TRANSLATE_NOOP("CHelpWindow", "1.txt"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "ANI"), "settings.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "COM 端口"), "radio.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "CTCSS"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "DCS"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "DTMF"), "settings.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "PTTID"), "settings.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "保存"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "打开"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "发射功率"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "繁忙锁定"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "功率调试"), "radio.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "宽/窄"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "快捷键"), "keys.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "命令字"), "settings.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "频段"), "settings.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "扫描添加"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "退出"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "写频"), "radio.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "新建"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "信令"), "channels.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "读频"), "radio.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "最近文件"), "files.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "CSV"), "csv.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "PDF"), "pdf.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "校验"), "verify.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "备份"), "backups.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "批量写频"), "station.html"},
                        {QT_TRANSLATE_NOOP("CHelpWindow", "语言"), "languages.html"}};

// Qt::UserRole holds the page. This role holds the source as a QByteArray, whose constData is the
// char pointer that translate needs.
constexpr int kSourceRole = Qt::UserRole + 1;  // the item's text before translation

// Items get no text here; Retranslate gives each item its first text.
QListWidget* MakeList(const Entry* begin, const Entry* end, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    for (const Entry* e = begin; e != end; ++e) {
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::UserRole, QString::fromUtf8(e->page));
        item->setData(kSourceRole, QByteArray(e->text));
    }
    return list;
}
}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    auto* splitter = new QSplitter(this);
    m_pTabs = new QTabWidget(splitter);
    m_pContents = MakeList(std::begin(kContents), std::end(kContents), m_pTabs);
    m_pTabs->addTab(m_pContents, QString());

    auto* indexPage = new QWidget(m_pTabs);
    m_pFilter = new QLineEdit(indexPage);
    QLineEdit* filter = m_pFilter;
    m_pIndex = MakeList(std::begin(kIndex), std::end(kIndex), indexPage);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(2, 2, 2, 2);
    indexLayout->addWidget(filter);
    indexLayout->addWidget(m_pIndex);
    m_pTabs->addTab(indexPage, QString());

    m_pBrowser = new QTextBrowser(splitter);
    m_pBrowser->setOpenExternalLinks(false);
    // The browser, the splitter's second widget, takes three parts of any extra width for every
    // one the tabs take. The start sizes 200 and 560 add up to the 760-pixel window width set
    // below.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({200, 560});

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(760, 520);
    Retranslate();

    // Used for clicks, activation and Enter in the filter. A null item, as when the filter matches
    // nothing, opens nothing.
    auto openItem = [this](QListWidgetItem* item) {
        if (item)
            Open(item->data(Qt::UserRole).toString());
    };
    connect(m_pContents, &QListWidget::itemActivated, this, openItem);
    connect(m_pContents, &QListWidget::itemClicked, this, openItem);
    connect(m_pIndex, &QListWidget::itemActivated, this, openItem);
    connect(m_pIndex, &QListWidget::itemClicked, this, openItem);
    // Matches a prefix of the shown text, ignoring case. With untranslated texts, typing "c"
    // leaves COM 端口, CTCSS and CSV, and makes COM 端口, the first in table order, current. With no
    // match the current item is cleared, so Enter does nothing.
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        QListWidgetItem* first = nullptr;
        for (int i = 0; i < m_pIndex->count(); ++i) {
            QListWidgetItem* item = m_pIndex->item(i);
            const bool match = item->text().startsWith(text, Qt::CaseInsensitive);
            item->setHidden(!match);
            if (match && !first)
                first = item;
        }
        m_pIndex->setCurrentItem(first);
    });
    connect(filter, &QLineEdit::returnPressed, this, [this, openItem] { openItem(m_pIndex->currentItem()); });
}

void CHelpWindow::Retranslate()
{
    setWindowTitle(tr("MR-415DK 中文写频软件 帮助"));
    m_pTabs->setTabText(0, tr("目录"));
    m_pTabs->setTabText(1, tr("索引"));
    m_pFilter->setPlaceholderText(tr("输入要查找的关键字"));
    // Each item's text is looked up again from its kept source, so a later call replaces the old
    // language's text.
    for (QListWidget* list : {m_pContents, m_pIndex})
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            item->setText(
                QCoreApplication::translate("CHelpWindow", item->data(kSourceRole).toByteArray().constData()));
        }
}

void CHelpWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The same page, in the new language.
    Retranslate();
    // Nothing is opened when no page has been shown yet. CurrentPage keeps only the file name, so
    // the page is opened again under the new language's folder.
    if (!m_pBrowser->source().isEmpty())
        Open(CurrentPage());
}

// The folder prefix itself goes through tr, so the active translation of "help/" picks the folder
// before InstalledDataPath resolves it.
void CHelpWindow::Open(const QString& page)
{
    // The pages of the chosen language: English under help/en, Chinese at the top.
    m_pBrowser->setSource(QUrl::fromLocalFile(mr::InstalledDataPath(tr("help/") + page)));
}

// Full help: the navigation tabs are shown with Contents selected and the home page loaded. raise
// and activateWindow bring a window that is already open to the front.
void CHelpWindow::ShowTopics()
{
    m_pTabs->show();
    m_pTabs->setCurrentIndex(0);
    Open(QStringLiteral("index.html"));
    show();
    raise();
    activateWindow();
}

// Only the page is shown, with the navigation tabs hidden; ShowTopics brings them back.
void CHelpWindow::ShowContents()
{
    m_pTabs->hide();
    Open(QStringLiteral("index.html"));
    show();
    raise();
    activateWindow();
}

// The file name of the page being shown, e.g. "keys.html" for a source ending in
// help/en/keys.html; empty before any page is opened.
QString CHelpWindow::CurrentPage() const
{
    return m_pBrowser->source().fileName();
}
// Asks isHidden, not isVisible, so the answer holds even while the dialog itself is not on the
// screen.
bool CHelpWindow::IsNavigationVisible() const
{
    return !m_pTabs->isHidden();
}
