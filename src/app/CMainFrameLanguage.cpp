// The view menu's interface language. The choice is remembered and the program's catalogues
// change at once: the menus, the form, its table and lists, the progress, help and station
// windows follow on the spot, and every dialog opened from then on is in the new language.
#include <QActionGroup>
#include <QMenu>

#include "app/CMainFrame.h"
#include "frontend/Translations.h"

void CMainFrame::AddLanguageMenu(QMenu* parent)
{
    // Both words in every language, so that anyone can find the way back.
    QMenu* menu = parent->addMenu(QStringLiteral("语言 / &Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    const struct {
        mr::Language language;
        const char* name;  // each language in its own words
    } choices[] = {{mr::Language::kChinese, "简体中文(&Z)"}, {mr::Language::kEnglish, "&English"}};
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
}
