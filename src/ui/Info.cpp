/*
 * Builds the about dialog: a top-level dialog with a close button and a fixed-size hint, five
 * translated lines as centred labels in a vertical layout, and an OK button that accepts it.
 */
#include "ui/Info.h"

#include "ui/Accessibility.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gc::ui {

TInfo::TInfo()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(tr("О программе"));
    SetName(this, tr("О программе"));
    auto* layout = new QVBoxLayout(this);
    const QStringList lines{tr("Программа для конфигурирования  микросхемы "),
                            tr("GC5016 фирмы Texas Instruments"),
                            tr("(четырёхканальный цифровой преобразователь с понижением частоты)"),
                            tr("Разработка: группа конфигуратора GC5016"),
                            tr("Вопросы и замечания: через трекер проекта")};
    for (const QString& text : lines) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(tr("ОК"), this);
    SetName(ok, tr("ОК"));
    // Accepting closes the dialog with the Accepted result.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace gc::ui
