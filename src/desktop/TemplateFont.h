#pragma once
// The windows are laid out for the fonts their templates name ("Times New Roman" 8 pt, ...),
// which a Linux system often has only a stand-in for.
#include <QFont>

namespace mr {

// The font family at pointSize, taken from the face the system's font configuration names
// for it: the family itself where it is installed, else the configured stand-in (a face with
// the same widths), from the file the configuration prefers. Asked for the family alone, the
// toolkit takes a stand-in from whichever of its files it listed first, such as a legacy
// Type 1 rendition beside the OpenType one, which is slower to load and draw.
QFont TemplateFont(const QString& family, int pointSize);

}  // namespace mr
