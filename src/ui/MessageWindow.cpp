#include "ui/MessageWindow.h"

#include "ui/Accessibility.h"
#include "ui/CoreText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gc::ui {

MessageWindow::MessageWindow(const QString& caption, int lineCount, bool darkRed)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(caption);
    SetName(this, caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 20, 16, 20);
    for (int i = 0; i < lineCount; ++i) {
        auto* label = new QLabel(this);
        if (darkRed) {
            label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            if (i > 0) label->setContentsMargins(40, 0, 0, 0);
        } else {
            label->setAlignment(Qt::AlignHCenter);
        }
        layout->addWidget(label);
        labels_.push_back(label);
    }
    if (darkRed) {
        setAutoFillBackground(true);
        setStyleSheet(QStringLiteral("QDialog { background: black; }"));
        resize(216, 177);
    } else {
        resize(320, 140);
    }
}

void MessageWindow::SetLines(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(i < lines.size() ? CoreText(lines[i]) : QString());
    adjustSize();
}

QStringList MessageWindow::Lines() const {
    QStringList out;
    for (const QLabel* l : labels_)
        out << l->text();
    return out;
}

} // namespace gc::ui
