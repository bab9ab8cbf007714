// How the program answers the windows' questions: with Qt's own (non-native) file dialogs and
// message box.
#pragma once

#include "ui/Dialogs.h"

namespace gc::ui {

class QtDialogs final : public Dialogs {
  public:
    QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter, const QString& defaultSuffix) override;
    void Error(QWidget* parent, const QString& text) override;
    void RunModal(QDialog* dialog) override;
};

} // namespace gc::ui
