#pragma once
// A drop-down list that says when its drop-down part has closed, however it closed (an item
// picked, Esc, a click elsewhere). The list's choice counts from that moment: moving through
// the closed list with the arrow keys changes the selection shown, not the choice kept.
#include <QComboBox>

class CDropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit CDropDownList(QWidget* parent = nullptr);

    void hidePopup() override;

signals:
    // The drop-down part has closed; currentIndex() holds the item picked, if any.
    void CloseUp();
};
