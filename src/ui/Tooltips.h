// What each control sets or shows, in the interface's language: its tooltip and, unless the control
// already uses it for its own text, its accessible description. One table, keyed by the controls'
// accessible names (Russian and English), so a window needs no code of its own for it.
#pragma once

#include <QString>

class QWidget;

namespace gc::ui {

// The help text of one control, empty when none is known. The register editors' fields are
// described from their field names; any other control through the table.
QString ControlHelpText(const QWidget* control);

// Gives every named control below `window` its tooltip and description. A tooltip set by the
// window itself is kept (and becomes the description); a description the control already uses
// is kept. Running it again only refreshes what it set before.
void DescribeControls(QWidget* window);

// From now on every window describes its controls whenever it is shown, so windows made later
// (the lazy secondary windows, the designer) need nothing of their own. Run once at start.
void InstallControlDescriptions();

} // namespace gc::ui
