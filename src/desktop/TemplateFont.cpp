#include "desktop/TemplateFont.h"

#include <fontconfig/fontconfig.h>

#include <QHash>

namespace mr {

namespace {

// "Family [Foundry]" of the face the font configuration matches to family; empty when it
// names none. Asked once per family: a match reads the whole configuration's rules.
QString ConfiguredFace(const QString& family)
{
    static QHash<QString, QString> faces;
    if (const auto known = faces.constFind(family); known != faces.constEnd())
        return *known;
    QString face;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* matched = nullptr;
        FcChar8* foundry = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch) {
            face = QString::fromUtf8(reinterpret_cast<const char*>(matched));
            if (FcPatternGetString(match, FC_FOUNDRY, 0, &foundry) == FcResultMatch)
                face += QStringLiteral(" [%1]").arg(QString::fromUtf8(reinterpret_cast<const char*>(foundry)));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    faces.insert(family, face);
    return face;
}

}  // namespace

QFont TemplateFont(const QString& family, int pointSize)
{
    // The face alone: a second family would be searched for every character the face lacks
    // (the Chinese texts), before the system's own fallbacks.
    const QString face = ConfiguredFace(family);
    return QFont(face.isEmpty() ? family : face, pointSize);
}

}  // namespace mr
