#include "ui/Info.h"

#include "ui/Accessibility.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gc::ui {

TInfo::TInfo()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("О программе"));
    SetName(this, QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(this);
    const QStringList lines{
        QStringLiteral("Программа для конфигурирования  микросхемы "),
        QStringLiteral("GC5016 фирмы Texas Instruments"),
        QStringLiteral("(четырёхканальный цифровой преобразователь с понижением частоты)"),
        QStringLiteral("Разработка: группа конфигуратора GC5016"),
        QStringLiteral("Вопросы и замечания: через трекер проекта")};
    for (const QString& text : lines) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    SetName(ok, QStringLiteral("ОК"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace gc::ui
