// The core's own texts (captions, list entries, message lines), which stay Russian there because
// some of them go into files, translated for the windows at the moment they are shown.
#pragma once

#include <QString>

#include <string>

namespace gc::ui {

// The text in the interface's language: a fixed core text as it stands, or one of the core's
// messages that carry a number or a path in their fixed wording. Any other text (a file name, a
// number) comes back unchanged.
QString CoreText(const std::string& text);
QString CoreText(const char* text);

} // namespace gc::ui
