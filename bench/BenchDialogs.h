// Dialogs for the window benchmarks: every question is cancelled, nothing is shown.
#pragma once

#include "ui/Dialogs.h"

namespace gc::bench {

class NoDialogs final : public ui::Dialogs {
  public:
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    void Error(QWidget*, const QString&) override {}
    void RunModal(QDialog*) override {}
};

} // namespace gc::bench
