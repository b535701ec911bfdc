#pragma once
// Every text a user can read in a window: what is drawn (titles, labels, buttons, list items,
// table cells and headers, tree items, menus) and what is told (tips, status-bar hints,
// accessible names, a message box's texts). For the check that the English interface shows
// no Chinese word.
#include <QString>
#include <QStringList>

class QWidget;

bool HasChinese(const QString& text);

// The readable texts of top and everything in it that is shown, with where each was found
// ("QLabel \"name\": text"). The language menu is left out: it names each language in its own
// words.
QStringList VisibleTexts(QWidget* top);

// Those of VisibleTexts(top) that hold a Chinese character.
QStringList ChineseTexts(QWidget* top);
