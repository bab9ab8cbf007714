// Qt's own (non-native) file dialog, run modal, as the program asks for files to open and save.
#pragma once

#include <QFileDialog>
#include <QString>

namespace gc::ui {

// The chosen full path, or an empty string when the dialog was cancelled.
QString RunFileDialog(QWidget* parent, const QString& title, const QString& folder,
                      const QString& filter, QFileDialog::AcceptMode mode,
                      const QString& defaultSuffix);

} // namespace gc::ui
