/*
 * Turns a stored step name into interface text: each value is translated with its own context or
 * kept as is, its "(MHz)" unit is dropped where marked, and everything is filled into the
 * translated pattern with the plural count.
 */
#include "editor/StepName.h"

#include "frontend/DisplayWord.h"
#include "frontend/Translations.h"
#include "model/FormTexts.h"
#include "model/Message.h"

StepName StepName::Counted(const char* context, const char* source, std::size_t count)
{
    // The values stay empty; only %n is filled, from count.
    return {context, source, {}, static_cast<int>(count)};
}

StepName::Value StepName::Column(int column)
{
    return {"Channel", QString::fromUtf8(mr::kColumnHeaders[column]), true};
}

QString StepName::Text() const
{
    std::vector<std::string> shown;
    shown.reserve(values.size());
    for (const Value& value : values) {
        QString text = value.context ? mr::DisplayWord(value.context, value.text) : value.text;
        if (value.withoutUnit && text.endsWith(QLatin1String("(MHz)")))
            text = text.chopped(5).trimmed();
        shown.push_back(text.toStdString());
    }
    // One pass, so a value holding "%1" (a plan's name) stays as it is.
    return QString::fromStdString(mr::FillPattern(mr::TrUtf8(context, source, nullptr, count), shown));
}
