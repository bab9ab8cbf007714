/*
 * Answers the program's dialog requests with Qt: file choices go through RunFileDialog in open or
 * save mode, errors appear in a modal critical message box, and other dialogs run modally.
 */
#include "ui/QtDialogs.h"

#include "ui/RunFileDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

namespace gc::ui {

QString QtDialogs::OpenFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter) {
    // Opening has no default suffix, so an empty one is passed.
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
    // exec blocks until the user closes the box.
    box.exec();
}

void QtDialogs::RunModal(QDialog* dialog) {
    dialog->exec();
}

} // namespace gc::ui
