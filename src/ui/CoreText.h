// The core's texts and messages (captions, list entries, refusals, reasons) rendered for the
// windows: Russian source texts through tr(), so the English translation applies.
#pragma once

#include "base/Message.h"

#include <QString>
#include <QStringList>

namespace gc::ui {

// The message's lines in the interface's language with its values in place: one line for most,
// three for a coefficient file's error window, four for the minimum decimation refusal, the four
// parts of the length verdict's sentence. None for MessageCode::None.
QStringList CoreLines(const Message& message);

// The same as one text, its lines joined by a blank (a caption, a list entry, an error box).
QString CoreText(const Message& message);

} // namespace gc::ui
