#include "ui/Transmit.h"

namespace gc::ui {

TTransmit::TTransmit(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Transmit")) {
    AddChipRows({S("sum_selI"), S("sum_selQ"), S("sum_shift"), S("sum_ia"), S("sum_ib"),
                 S("sum_qa"), S("sum_qb"), S("sum_in"), S("sum_of_Ia"), S("sum_of_Ib"),
                 S("sum_of_Qa"), S("sum_of_Qb")});
    AddChipRows({U("toutf_hold_sync"), U("toutf_do"), U("toutf_co"), U("toutf_bo"),
                 U("toutf_rnd_AB"), U("toutf_offsetbin"), U("toutf_halfcmplx_AB"), U("toutf_hold"),
                 U("toutf_rnd_CD"), U("toutf_quiet_CD"), U("toutf_halfcmplx_CD"), U("toutf_xmt_CD"),
                 U("toutf_sumin"), U("toutf_xmt_AB")});
    FinishLayout();
}

} // namespace gc::ui
