#include "tuning/CDropDownList.h"

CDropDownList::CDropDownList(QWidget* parent) : QComboBox(parent) {}

void CDropDownList::hidePopup()
{
    QComboBox::hidePopup();
    // A pick closes the drop-down before the list takes the picked item: tell once it has.
    QMetaObject::invokeMethod(this, &CDropDownList::CloseUp, Qt::QueuedConnection);
}
