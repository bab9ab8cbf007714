// The texts of the controls' tooltips: a table keyed by the controls' accessible names, in
// Russian and English, and the texts of the register editors' fields.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

namespace gc::ui {

// Names as the windows set them: the Russian source and its English translation. Both map to the
// same text, which is translated when the table is made, so it follows the installed language.
class ControlTexts {
    Q_DECLARE_TR_FUNCTIONS(gc::ui::ControlTexts)

  public:
    static QHash<QString, QString> Table();
    static QString RegisterField(const QString& name, const QString& windowTitle, bool readOnly);

  private:
    static void AddPlot(QHash<QString, QString>& t, const char* ru, const char* en, int zMax,
                        const QString& frequencyUnit, bool mainPlot);
};

} // namespace gc::ui
