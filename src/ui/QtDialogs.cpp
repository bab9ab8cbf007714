#include "ui/QtDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace gc::ui {

namespace {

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

} // namespace

QString QtDialogs::OpenFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter) {
    return RunFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, {});
}

QString QtDialogs::SaveFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter, const QString& defaultSuffix) {
    return RunFileDialog(parent, title, folder, filter, QFileDialog::AcceptSave, defaultSuffix);
}

void QtDialogs::Error(QWidget* parent, const QString& text) {
    // The title is the program's own text, so it follows the interface's language.
    const QString title = QCoreApplication::translate("gc::ui::QtDialogs", "Ошибка");
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setAccessibleName(title);
    box.exec();
}

void QtDialogs::RunModal(QDialog* dialog) {
    dialog->exec();
}

} // namespace gc::ui
