#include "desktop/AccessibleNames.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace mr {

void SetAccessibleName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
}

void Announce(QWidget* source, const QString& text)
{
    if (!source || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
    source->setAccessibleDescription(text);
#else
    // The description changes with an event even when the same text comes again (a second
    // radio done): the same news twice is still news.
    source->setAccessibleDescription(text);
    QAccessibleEvent event(source, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
#endif
}

}  // namespace mr
