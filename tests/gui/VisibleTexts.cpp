/*
 * Gathers every string a user can read or be told from a widget tree, each tagged with the
 * widget's class and object name. Collector appends into a list its caller owns: Widget reads a
 * widget's common texts, then the texts of each widget kind it casts to, and last its actions;
 * Table and Tree walk item views. VisibleTexts applies Widget to top and to each descendant that
 * is shown or is a menu, leaving out anything under the language menu. ChineseTexts keeps only the
 * entries HasChinese accepts.
 */
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace {

// The language menu is recognised only by its object name, so renaming that menu lets its entries
// into the collected texts.
bool IsLanguageMenu(const QMenu* menu)
{
    return menu && menu->objectName() == QLatin1String("languageMenu");
}

class Collector {
public:
    // Keeps a reference, so the list passed in must outlive the collector.
    explicit Collector(QStringList& texts) : m_texts(texts) {}

    void Add(const QObject* where, const QString& text)
    {
        // Blank and whitespace-only texts are dropped; a kept one reads like QLabel "title":
        // Hello.
        if (!text.trimmed().isEmpty())
            m_texts << QStringLiteral("%1 \"%2\": %3")
                           .arg(QString::fromLatin1(where->metaObject()->className()), where->objectName(), text);
    }

    void Action(const QObject* where, const QAction* action)
    {
        // Separators carry no text, and the action that opens the language menu is skipped along
        // with that menu.
        if (action->isSeparator() || IsLanguageMenu(action->menu()))
            return;
        Add(where, action->text());
        Add(where, action->toolTip());
        Add(where, action->statusTip());
    }

    void Widget(QWidget* w)
    {
        Add(w, w->windowTitle());
        Add(w, w->toolTip());
        Add(w, w->statusTip());
        Add(w, w->whatsThis());
        Add(w, w->accessibleName());
        Add(w, w->accessibleDescription());
        // The name the accessibility layer reports is read as well as the accessibleName property;
        // a widget with no interface is skipped.
        if (const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            Add(w, a->text(QAccessible::Name));
        if (auto* label = qobject_cast<QLabel*>(w))
            Add(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            Add(w, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            Add(w, edit->placeholderText());
        if (auto* text = qobject_cast<QTextEdit*>(w))
            Add(w, text->toPlainText());
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            Add(w, spin->prefix());
            Add(w, spin->suffix());
        }
        if (auto* bar = qobject_cast<QProgressBar*>(w))
            Add(w, bar->text());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Add(w, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                Add(w, tabs->tabText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                Add(w, list->item(i)->text());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            Table(table);
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            Tree(tree);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            Add(w, box->text());
            Add(w, box->informativeText());
            Add(w, box->detailedText());
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            // Returning here drops the language menu's title and also its actions, which the loop
            // below would otherwise read.
            if (IsLanguageMenu(menu))
                return;
            Add(w, menu->title());
        }
        // Reads the actions attached to the widget, which for a menu are its entries.
        for (const QAction* action : w->actions())
            Action(w, action);
    }

private:
    void Table(const QTableWidget* table)
    {
        // Header and cell items are null where none was set, so each is tested before use.
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                Add(table, header->text());
        for (int r = 0; r < table->rowCount(); ++r) {
            if (const QTableWidgetItem* header = table->verticalHeaderItem(r))
                Add(table, header->text());
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    Add(table, item->text());
                    Add(table, item->toolTip());
                    Add(table, item->data(Qt::AccessibleTextRole).toString());
                }
        }
    }

    void Tree(const QTreeWidget* tree)
    {
        if (const QTreeWidgetItem* header = tree->headerItem())
            for (int c = 0; c < header->columnCount(); ++c)
                Add(tree, header->text(c));
        // Held in a std::function so the lambda can call itself; it goes depth-first, reading
        // every column's text and tip before the children.
        std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
            for (int c = 0; c < item->columnCount(); ++c) {
                Add(tree, item->text(c));
                Add(tree, item->toolTip(c));
            }
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i));
    }

    QStringList& m_texts;
};

}  // namespace

// The first range runs from CJK punctuation through the unified ideographs, the second covers
// fullwidth and halfwidth forms; so "频道" and the fullwidth comma U+FF0C count, while "A" and
// "0x200" do not.
bool HasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QStringList VisibleTexts(QWidget* top)
{
    QStringList texts;
    Collector collect(texts);
    collect.Widget(top);
    // findChildren is recursive, so nested widgets are reached without walking levels by hand.
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // A menu is read when it opens, a hidden control never.
        if (!qobject_cast<QMenu*>(w) && !w->isVisibleTo(top))
            continue;
        bool inLanguageMenu = false;
        // Walks up the parent chain as far as top, so a widget at any depth under the language
        // menu is excluded.
        for (const QWidget* p = w; p && p != top; p = p->parentWidget())
            inLanguageMenu = inLanguageMenu || IsLanguageMenu(qobject_cast<const QMenu*>(p));
        if (!inLanguageMenu)
            collect.Widget(w);
    }
    return texts;
}

QStringList ChineseTexts(QWidget* top)
{
    QStringList chinese;
    for (const QString& text : VisibleTexts(top))
        if (HasChinese(text))
            chinese << text;
    return chinese;
}
