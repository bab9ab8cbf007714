/*
 * Builds one modal window listing every failed coefficient file, with repeated file lines dropped.
 */
#include "ui/ErrFileCoeff.h"

#include "ui/CoreText.h"

#include <algorithm>

namespace gc::ui {

TErrFileCoeff::TErrFileCoeff() : MessageWindow(QStringLiteral("ErrFileCoeff"), 3, true) {
    setModal(true);
}

void TErrFileCoeff::SetErrors(const std::vector<Message>& errors) {
    QStringList lines;
    std::vector<QStringList> listed;
    for (const Message& error : errors) {
        const QStringList own = CoreLines(error);
        if (own.isEmpty()) continue;
        // The first error's first line is the title; later errors' first lines are not shown.
        if (lines.isEmpty()) lines << own.front();
        const QStringList rest = own.mid(1);
        // An exact repeat of earlier lines, as when two channels name one missing file, is
        // skipped.
        if (std::find(listed.begin(), listed.end(), rest) != listed.end()) continue;
        listed.push_back(rest);
        lines << rest;
    }
    SetLines(lines);
}

} // namespace gc::ui
