// The view menu's interface language. The choice is remembered and the program's catalogues
// change at once (the channel table and the lists made from then on follow); the menus and
// forms already built take it when the program starts again, which it offers to do now.
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>

#include "app/CMainFrame.h"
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
    if (mr::ShowMessage(this, QString::fromUtf8(mr::kAppName),
                        tr("界面语言在程序重新启动后完全切换。现在重新启动程序吗？"), QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The usual way out (the radio let go, the exit question, unsaved changes offered), then
    // the program again on the same file.
    const QString file = m_pView->GetDocument()->GetPathName();
    if (!close())
        return;
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            file.isEmpty() ? QStringList() : QStringList{file});
}
