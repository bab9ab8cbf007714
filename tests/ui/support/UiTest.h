// What the widget tests share: controls found by their accessible names, dialogs answered from a
// script instead of a person, and the QApplication that the test main makes (offscreen unless a
// platform was asked for).
#pragma once

#include "ui/Dialogs.h"
#include "workspace/Workspace.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>
#include <ostream>

class QComboBox;

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace gc::ui {
class Configurator;
}

namespace gc::ui::test {

// The first control of type T below `root` with this accessible name, or nullptr.
template <class T> T* Named(QWidget* root, const QString& name) {
    for (T* w : root->findChildren<T*>())
        if (w->accessibleName() == name) return w;
    return nullptr;
}

// The same, reported as a test failure when there is none.
template <class T = QWidget> T* Find(QWidget* root, const QString& name) {
    T* w = Named<T>(root, name);
    if (w == nullptr) ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}

// The list whose buddy label reads `name`, or nullptr. The accessibility bridge names a list by its
// current item, so a list's name is on its buddy label as well.
QComboBox* ListNamed(QWidget* root, const QString& name);

// The same, reported as a test failure when there is none.
QComboBox* FindList(QWidget* root, const QString& name);

// Answers file dialogs from a queue (an empty answer is a cancel) and records every question.
class ScriptedDialogs final : public Dialogs {
  public:
    std::deque<QString> answers; // next file dialog answers, in order
    QStringList errors;          // texts of the error boxes shown
    QStringList asked;           // "open|title|folder|filter" or "save|...|suffix"
    QStringList modal;           // accessible names (or titles) of the modal windows shown

    QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter, const QString& defaultSuffix) override;
    void Error(QWidget* parent, const QString& text) override;
    void RunModal(QDialog* dialog) override;

  private:
    QString Next();
};

// Fills `dir` as a working folder whose std.lab starts in debug mode (the debug column and its
// windows too), every channel on FILTERS/sym64.taps (64 symmetric taps), CIC decimation 4 and
// PFIR decimation 2: every window can then be opened and shows something.
void WriteDebugWorkFolder(const std::filesystem::path& dir);

// Opens the PFIR designer from its button in the PFIR window with its planner shown, saves the
// configuration as `saveAs` and opens the comparison window on that program file; gives every
// top-level window then shown.
std::vector<QWidget*> OpenDesignerAndDiff(Configurator& c, Workspace& ws,
                                          const std::filesystem::path& saveAs);

} // namespace gc::ui::test
