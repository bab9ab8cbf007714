#include "ui/OutputForm.h"

namespace gc::ui {

TOutputForm::TOutputForm(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Выходной формат")) {
    AddChannelRows({U("routf_pins"), U("routf_bits"), U("routf_iqmux"), U("routf_pwrdown"),
                    U("routf_ctdm"), U("pwr_test"), U("tx_pat_gen")});
    FinishLayout();
}

} // namespace gc::ui
