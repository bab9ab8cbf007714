#include "ui/TimerAndPM.h"

namespace gc::ui {

TTimerAndPM::TTimerAndPM(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Timer and Power Meter")) {
    AddChannelRows({S("pwr_meter_lsb"), S("pwr_meter_msb"), U("pwr_meter_trig"), U("pwr_integ")});
    AddChipRows({U("gen_timer"), U("rinf_zpad"), U("rinf_diag"), U("gen_timer_test"),
                 U("gen_timer_sync"), U("cksum_sync_front"), U("rinf_zpad_sync")});
    FinishLayout();
}

} // namespace gc::ui
