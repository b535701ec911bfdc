#pragma once
// The controls the settings dialogs are made of, placed in dialog units: lists that report
// their selected position (or none), right-aligned labels, and the OK and Cancel buttons.
#include <QComboBox>

#include "desktop/DialogUnits.h"
#include "model/SettingsTable.h"

#include <functional>

class QCheckBox;
class QDialog;
class QLabel;

namespace mr {

// A caption as a control's accessible name: without its closing colon.
QString AccessibleLabel(const QString& caption);

// A drop-down list of settings items. An editable one behaves as the radio's program always
// had it: typing into its field either selects a fixed item at once, or, for a list without
// one, leaves the typed text and no selection until an item is picked again.
class CSettingsCombo : public QComboBox {
    Q_OBJECT
public:
    CSettingsCombo(const ItemList& items, bool editable, QWidget* parent);

    // The item selected on any typing; kNoSelection (the default) keeps the typed text.
    void SetItemOnEdit(int position) { m_nItemOnEdit = position; }

    // The selected position, or kNoSelection (nothing selected, or text typed since that reads
    // as no item).
    int Position() const;
    // Selects position; one the list does not have selects nothing.
    void SetPosition(int position);

private:
    void OnTextEdited();

    int m_nItemOnEdit = kNoSelection;
    bool m_bTyped = false;
};

// Places widgets of a dialog by dialog units of its font.
class DialogPlacer {
public:
    explicit DialogPlacer(QDialog* dialog);
    const DialogUnits& Units() const { return m_units; }

    // A list at x, y, width; height is the edit field plus its drop-down list in dialog units.
    CSettingsCombo* Combo(const char* name, const ItemList& items, bool editable, QRect rect);
    // A right-aligned label whose right edge is at x + width (it may grow to the left); it
    // names buddy, when given, for the keyboard and screen readers.
    QLabel* Label(const QString& text, QRect rect, QWidget* buddy = nullptr);
    // An auto check box showing its own text.
    QCheckBox* CheckBox(const char* name, const char* text, QRect rect);
    // "确定" (the default button, running onOk) and "取消" (closing with Cancel).
    void OkCancel(QRect ok, QRect cancel, const std::function<void()>& onOk);
    // Fixed dialog size in dialog units.
    void SetSize(int width, int height);

private:
    QDialog* m_pDialog;
    DialogUnits m_units;
};

// The controls of a settings dialog are found by their settings' keys (SettingsTable.h): a
// list or check box named after its row's key. ShowSettings selects in each what state holds;
// ControlSettings gives state with each control's position.
void ShowSettings(QDialog& dialog, SettingDialog which, const SettingsState& state);
SettingsState ControlSettings(const QDialog& dialog, SettingDialog which, SettingsState state);

}  // namespace mr
