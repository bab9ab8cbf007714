#include "ui/GForm.h"

namespace gc::ui {

TGForm::TGForm(Workspace& ws, Dialogs& dialogs) : QWidget(nullptr), ws_(ws), dialogs_(dialogs) {}

} // namespace gc::ui
