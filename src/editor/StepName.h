#pragma once
// The name of a step of the document's history, kept as what it is made of rather than in the
// words of the language it was recorded in, so that the Edit menu can name the step again when
// the language changes: a text of the catalogues, the number of channels it counts (%n, in the
// language's plural forms) and the values of %1, %2 ...
//     StepName{"CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "插入信道 %1"), {{nullptr, "3"}}}
#include <QString>
#include <cstddef>
#include <vector>

struct StepName {
    // A value of the name: one of the program's words, translated with its context, or a
    // value shown as it is (context nullptr: a channel number, a plan's name).
    struct Value {
        const char* context = nullptr;
        QString text;
        bool withoutUnit = false;  // "接收频率(MHz)" named "接收频率"
    };

    const char* context = nullptr;
    const char* source = "";
    std::vector<Value> values = {};
    int count = -1;  // the number %n stands for; -1: the text counts nothing

    // A step counting count channels (or rows).
    static StepName Counted(const char* context, const char* source, std::size_t count);
    // A table column's title as a step names it: without its unit.
    static Value Column(int column);
    // The name in the interface language.
    QString Text() const;
};
