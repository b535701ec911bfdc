#pragma once
// The program's pictures, drawn in code: the toolbar's buttons, the main window's
// icon and the icon of a ".sin" document.
#include <QIcon>
#include <QPixmap>

namespace mr {

enum class ToolbarPicture {
    kNew,
    kOpen,
    kSave,
    kUndo,
    kRedo,
    kRead,
    kWrite,
    kOnlineTuning,
    kEdit,
    kPrint,
    kHelp,
    kAbout
};

// One 18 x 18 button picture.
QPixmap ToolbarPixmap(ToolbarPicture picture);
// The radio, 32 x 32 (and larger sizes for the desktop).
QIcon AppIcon();
QPixmap AppPixmap(int size);
QPixmap DocumentPixmap(int size);

}  // namespace mr
