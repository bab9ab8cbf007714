/*
 * Support code shared by the widget tests. It finds a list through the label that names it, and
 * builds a debug working folder on disk. It answers file dialogs from a queue while recording
 * every question, error box and modal window. It drives the PFIR designer and the comparison
 * window and collects the top-level windows then visible. It also provides the test main, which
 * picks the offscreen platform before the QApplication exists.
 */
#include "ui/support/UiTest.h"

#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/Configurator.h"
#include "ui/PfirForm.h"
#include "workspace/ConfigurationActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace gc::ui::test {

// Labels are matched on their exact text. A matching label whose buddy is not a QComboBox is
// passed over, so the search goes on to later labels.
QComboBox* ListNamed(QWidget* root, const QString& name) {
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == name)
            if (auto* list = qobject_cast<QComboBox*>(label->buddy())) return list;
    return nullptr;
}

QComboBox* FindList(QWidget* root, const QString& name) {
    QComboBox* list = ListNamed(root, name);
    if (list == nullptr) ADD_FAILURE() << "no list named " << name.toStdString();
    return list;
}

void WriteDebugWorkFolder(const std::filesystem::path& dir) {
    std::filesystem::create_directory(dir / "CONFIGS");
    std::filesystem::create_directory(dir / "FILTERS");
    // ASSERT_TRUE returns from this void function on failure, so a failed write leaves no std.lab
    // behind.
    ASSERT_TRUE(gc::test::WriteWholeFile(dir / "FILTERS" / "sym64.taps",
                                         gc::test::SymmetricTapsText(64, 100, 1)));
    DdcSettings s;
    s.FullDebug = kDebugCode;
    // The working decimations and the mode-0 store are set alike, so a load that takes its working
    // values from the mode-0 store still gets 4.
    s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
    s.FirDec = {2, 2, 2, 2};
    for (int c = 0; c < kChannels; ++c)
        s.SetPfirFileName(c, "sym64.taps");
    ASSERT_TRUE(WriteSettingsFile(s, 0, dir / "CONFIGS" / "std.lab"));
}

QString ScriptedDialogs::Next() {
    // An empty queue answers with an empty string, which the dialogs read as a cancel.
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::OpenFile(QWidget*, const QString& title, const QString& folder,
                                  const QString& filter) {
    // The question is recorded before answering, so a cancelled dialog still shows in `asked`.
    asked << QStringLiteral("open|%1|%2|%3").arg(title, folder, filter);
    return Next();
}

QString ScriptedDialogs::SaveFile(QWidget*, const QString& title, const QString& folder,
                                  const QString& filter, const QString& defaultSuffix) {
    asked << QStringLiteral("save|%1|%2|%3|%4").arg(title, folder, filter, defaultSuffix);
    return Next();
}

void ScriptedDialogs::Error(QWidget*, const QString& text) {
    errors << text;
}

void ScriptedDialogs::RunModal(QDialog* dialog) {
    // The dialog is never run, so a test cannot block on it; only its name is kept.
    modal << (dialog->accessibleName().isEmpty() ? dialog->windowTitle()
                                                 : dialog->accessibleName());
}

std::vector<QWidget*> OpenDesignerAndDiff(Configurator& c, Workspace& ws,
                                          const std::filesystem::path& saveAs) {
    for (QPushButton* b : c.windows().pfir->findChildren<QPushButton*>())
        if (b->text().endsWith(QChar(0x2026))) b->click();
    QCoreApplication::processEvents();
    // The designer's planner: its check box shows the planning group.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("gc::ui::DesignDialog"))
            for (QCheckBox* box : top->findChildren<QCheckBox*>())
                if (!box->isChecked()) box->click();
    // The comparison window, on the program file of the configuration as it stands.
    const SaveResult saved = SaveConfiguration(ws, saveAs);
    // EXPECT rather than ASSERT, so the comparison window is still opened and the windows still
    // gathered after a failed write.
    EXPECT_TRUE(saved.programWritten);
    c.OpenDiffWindow(QString::fromStdString(saved.programPath.string()));
    QCoreApplication::processEvents();
    std::vector<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) shown.push_back(top);
    return shown;
}

} // namespace gc::ui::test

int main(int argc, char** argv) {
    // This must come before QApplication is built, because the platform is chosen then; a platform
    // already set is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
