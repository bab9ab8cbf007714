#include "ui/DesignDialog.h"

#include "ui/Accessibility.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QProgressBar>
#include <QPushButton>

namespace gc::ui {

QLayout* DesignDialog::BuildBusyRow() {
    // While a design or plans are in work: a running bar and the button that drops them. Both
    // keep their room when hidden, so the dialog does not jump.
    busyBar_ = new QProgressBar(this);
    busyBar_->setRange(0, 0); // no measure of how far a design has come: a running bar
    busyBar_->setTextVisible(false);
    SetName(busyBar_, tr("Расчёт: идёт расчёт"));
    cancelButton_ = new QPushButton(tr("Отмена"), this);
    SetName(cancelButton_, tr("Расчёт: Отмена"));
    cancelButton_->setAutoDefault(false);
    cancelButton_->setToolTip(tr("Прервать расчёт (Esc); поля остаются как есть"));
    connect(cancelButton_, &QPushButton::clicked, this, &DesignDialog::CancelWork);
    for (QWidget* w : {static_cast<QWidget*>(busyBar_), static_cast<QWidget*>(cancelButton_)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->hide();
    }
    auto* busyRow = new QHBoxLayout();
    busyRow->addWidget(busyBar_, 1);
    busyRow->addWidget(cancelButton_);
    return busyRow;
}

void DesignDialog::StopWork() {
    if (inWork_ != nullptr) inWork_->cancel();
    if (stopWork_) stopWork_->store(true);
}

void DesignDialog::CancelWork() {
    if (!Busy()) return;
    StopWork();
    inWork_ = nullptr;
    ++asked_; // whatever comes now is older than this
    ShowBusy(Pending::None);
}

void DesignDialog::ShowBusy(Pending kind) {
    pending_ = kind;
    const bool busy = kind != Pending::None;
    busyBar_->setVisible(busy);
    cancelButton_->setVisible(busy);
    // The busy cursor over this dialog only: the other windows are not held up.
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    EnableActions();
}

void DesignDialog::EnableActions() {
    saveButton_->setEnabled(!Busy() && result_.ok() && designedFor_.channel >= 0);
    const ChannelPlan* plan = HighlightedPlan();
    applyButton_->setEnabled(!Busy() && plan != nullptr && plan->meets);
}

void DesignDialog::reject() {
    if (Busy())
        CancelWork();
    else
        QDialog::reject();
}

void DesignDialog::hideEvent(QHideEvent* event) {
    // Closed, or gone with the main window: nobody waits for the work any more. Minimising
    // (a spontaneous hide) keeps it.
    if (!event->spontaneous()) CancelWork();
    QDialog::hideEvent(event);
}

} // namespace gc::ui
