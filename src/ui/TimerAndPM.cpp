/*
 * Adds the four power meter fields as per-channel rows, then seven chip-wide timer and sync
 * fields, and finishes the layout after both groups.
 */
#include "ui/TimerAndPM.h"

namespace gc::ui {

TTimerAndPM::TTimerAndPM(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Timer and Power Meter")) {
    AddChannelRows({W("pwr_meter_lsb"), W("pwr_meter_msb"), W("pwr_meter_trig"), W("pwr_integ")});
    AddChipRows({W("gen_timer"), W("rinf_zpad"), W("rinf_diag"), W("gen_timer_test"),
                 W("gen_timer_sync"), W("cksum_sync_front"), W("rinf_zpad_sync")});
    FinishLayout();
}

} // namespace gc::ui
