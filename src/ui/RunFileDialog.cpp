#include "ui/RunFileDialog.h"

#include <QDialog>

namespace gc::ui {

QString RunFileDialog(QWidget* parent, const QString& title, const QString& folder,
                      const QString& filter, QFileDialog::AcceptMode mode,
                      const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Saving over a file replaces it without a question, as "Записать" always has; the write is
    // atomic, so the old file stays whole until the new one is complete.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace gc::ui
