#include "ui/NotWritten.h"

#include "ui/CoreText.h"

#include <QCoreApplication>

namespace gc::ui {

// The multi-argument arg() fills %1, %2 and %3 in one pass, so a % in the path or the reason is
// not read as another placeholder.
QString NotWritten(const QString& what, const std::filesystem::path& path, const Message& why) {
    return QCoreApplication::translate("gc::ui::NotWritten", "%1 %2 не записан: %3")
        .arg(what, QString::fromStdString(path.string()), CoreText(why));
}

} // namespace gc::ui
