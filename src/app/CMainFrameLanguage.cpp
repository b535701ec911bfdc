// The view menu's interface language. The choice is remembered and the program's catalogues
// change at once: the menus, the form, its table and lists, the progress and help windows
// follow on the spot, and every dialog opened from then on is in the new language. The station
// window keeps its language until the program starts again, which is offered while it is open.
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>

#include "app/CMainFrame.h"
#include "app/CStationDlg.h"
#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "frontend/Translations.h"

void CMainFrame::AddLanguageMenu(QMenu* parent)
{
    // Both words in every language, so that anyone can find the way back.
    QMenu* menu = parent->addMenu(QStringLiteral("语言 / Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    const struct {
        mr::Language language;
        const char* name;  // each language in its own words
    } choices[] = {{mr::Language::kChinese, "简体中文"}, {mr::Language::kEnglish, "English"}};
    for (const auto& choice : choices) {
        QAction* item = menu->addAction(QString::fromUtf8(choice.name));
        item->setCheckable(true);
        item->setData(QString::fromLatin1(mr::LanguageCode(choice.language)));
        group->addAction(item);
        const mr::Language language = choice.language;
        connect(item, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
    }
    connect(menu, &QMenu::aboutToShow, this, [menu] {
        for (QAction* item : menu->actions())
            item->setChecked(item->data().toString() == QString::fromLatin1(mr::LanguageCode(mr::CurrentLanguage())));
    });
}

void CMainFrame::ChooseLanguage(mr::Language language)
{
    if (language == mr::CurrentLanguage())
        return;
    mr::RememberLanguage(language);
    mr::UseLanguage(language);
    // Every window follows at once but the station's, which keeps the language it was
    // opened in: only then is a new start worth offering.
    if (!m_pStation)
        return;
    if (mr::ShowMessage(this, QString::fromUtf8(mr::kAppName),
                        tr("批量写频窗口在程序重新启动后才显示新的界面语言。现在重新启动程序吗？"),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The usual way out (the radio let go, the exit question, unsaved changes offered), then
    // the program again on the same file.
    const QString file = m_pView->GetDocument()->GetPathName();
    if (!close())
        return;
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            file.isEmpty() ? QStringList() : QStringList{file});
}
