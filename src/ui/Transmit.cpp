/*
 * Builds the "Transmit" register editor from two groups of chip-wide rows, twelve summation fields
 * and then fourteen transmit output fields, so the rows appear in that order. FinishLayout runs
 * only after both groups are added.
 */
#include "ui/Transmit.h"

namespace gc::ui {

TTransmit::TTransmit(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Transmit")) {
    AddChipRows({W("sum_selI"), W("sum_selQ"), W("sum_shift"), W("sum_ia"), W("sum_ib"),
                 W("sum_qa"), W("sum_qb"), W("sum_in"), W("sum_of_Ia"), W("sum_of_Ib"),
                 W("sum_of_Qa"), W("sum_of_Qb")});
    AddChipRows({W("toutf_hold_sync"), W("toutf_do"), W("toutf_co"), W("toutf_bo"),
                 W("toutf_rnd_AB"), W("toutf_offsetbin"), W("toutf_halfcmplx_AB"), W("toutf_hold"),
                 W("toutf_rnd_CD"), W("toutf_quiet_CD"), W("toutf_halfcmplx_CD"), W("toutf_xmt_CD"),
                 W("toutf_sumin"), W("toutf_xmt_AB")});
    FinishLayout();
}

} // namespace gc::ui
