/*
 * A read-only, unfocusable text view that wraps its message at its width and fixes its own height.
 * One line takes a frameless line edit's height; longer text takes more lines, up to kMostLines.
 */
#include "ui/WrappedReadout.h"

#include "ui/Accessibility.h"

#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

namespace gc::ui {

WrappedReadout::WrappedReadout(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(1);
    SetName(this, name);
    // The same height as the one-line readouts beside it, so an empty or short message changes
    // nothing in the window's layout.
    QLineEdit probe;
    probe.setFrame(false);
    oneLine_ = probe.sizeHint().height();
    setFixedHeight(oneLine_);
}

void WrappedReadout::setText(const QString& text) {
    setPlainText(text);
    FitHeight();
}

void WrappedReadout::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // FitHeight's own height change arrives here with the same width, so it is not refitted.
    if (event->size().width() != event->oldSize().width()) FitHeight();
}

void WrappedReadout::FitHeight() {
    const int width = std::max(1, viewport()->width() - 2 * static_cast<int>(document()->documentMargin()));
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, width, 100000),
                                                    Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                                    toPlainText());
    // The line count is the needed height rounded up by the line spacing. With a spacing of 16, a
    // 40-pixel text gives (40+15)/16 = 3 lines, clamped to 1..kMostLines.
    const int lines = std::clamp(
        (needed.height() + fontMetrics().lineSpacing() - 1) / fontMetrics().lineSpacing(), 1,
        kMostLines);
    // Two or more lines take their spacing plus both document margins and 4 pixels more, e.g.
    // 3×16+2+4 = 54.
    const int height = lines == 1 ? oneLine_
                                  : lines * fontMetrics().lineSpacing() +
                                        2 * static_cast<int>(document()->documentMargin()) + 4;
    if (height != this->height()) setFixedHeight(height);
}

} // namespace gc::ui
