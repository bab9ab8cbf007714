/*
 * A register editor window titled "Выходной формат" that gives AddChannelRows the seven output
 * field names, then calls FinishLayout once all rows are added.
 */
#include "ui/OutputForm.h"

#include <QCoreApplication>

namespace gc::ui {

TOutputForm::TOutputForm(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QCoreApplication::translate("gc::ui::TOutputForm", "Выходной формат")) {
    AddChannelRows({W("routf_pins"), W("routf_bits"), W("routf_iqmux"), W("routf_pwrdown"),
                    W("routf_ctdm"), W("pwr_test"), W("tx_pat_gen")});
    FinishLayout();
}

} // namespace gc::ui
