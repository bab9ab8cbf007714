/*
 * Builds a dialog of label lines above a centred OK button, in one of two looks. The dark red look
 * has bold red text on black with lines after the first indented 40 px; the plain look has centred
 * lines. The constructor makes lineCount labels and records that count in madeWith_. SetLines adds
 * labels when needed but never removes any, and hides those beyond the larger of madeWith_ and the
 * new line count. Lines reads back exactly the shown_ labels.
 */
#include "ui/MessageWindow.h"

#include "ui/Accessibility.h"
#include "ui/CoreText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gc::ui {

MessageWindow::MessageWindow(const QString& caption, int lineCount, bool darkRed)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      darkRed_(darkRed) {
    setWindowTitle(caption);
    SetName(this, caption);
    lines_ = new QVBoxLayout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 20, 16, 20);
    layout->addLayout(lines_);
    for (int i = 0; i < lineCount; ++i)
        AddLabel();
    // Both counts start at lineCount.
    madeWith_ = shown_ = labels_.size();
    // OK, Enter and Escape close the window, as the close box does.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetName(ok, QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    if (darkRed) {
        setAutoFillBackground(true);
        // The QDialog selector limits the black background to the dialog, so the labels keep their
        // own style sheets.
        setStyleSheet(QStringLiteral("QDialog { background: black; }"));
        resize(216, 177);
    } else {
        resize(320, 140);
    }
}

void MessageWindow::AddLabel() {
    auto* label = new QLabel(this);
    if (darkRed_) {
        label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        // Only the first line stays at the left edge.
        if (!labels_.empty()) label->setContentsMargins(40, 0, 0, 0);
    } else {
        label->setAlignment(Qt::AlignHCenter);
    }
    lines_->addWidget(label);
    labels_.push_back(label);
}

void MessageWindow::SetMessage(const Message& message) {
    SetLines(CoreLines(message));
}

void MessageWindow::SetLines(const QStringList& shownLines) {
    const std::vector<QString> lines(shownLines.begin(), shownLines.end());
    while (labels_.size() < lines.size())
        AddLabel();
    // The lines the window was made with always stand; lines added for a longer list go again
    // with a shorter one.
    shown_ = std::max(madeWith_, lines.size());
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(i < lines.size() ? lines[i] : QString());
        labels_[i]->setVisible(i < shown_);
    }
    // Resizes the window to fit the labels now visible.
    adjustSize();
}

// Returns shown_ texts, blanks included. After the one-line example above, it returns two strings,
// the second one empty.
QStringList MessageWindow::Lines() const {
    QStringList out;
    for (size_t i = 0; i < shown_; ++i)
        out << labels_[i]->text();
    return out;
}

} // namespace gc::ui
