/*
 * Builds the "AGC" register editor: the gain-control field names are handed to AddChannelRows, and
 * the layout is finished after all rows are added.
 */
#include "ui/AGC.h"

namespace gc::ui {

TAGC::TAGC(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("AGC")) {
    AddChannelRows({W("gain_lsb"), W("gain_msb"), W("agc_freeze"), W("gain_rnd"), W("gain_half"),
                    W("agc_hold"), W("agc_gain_out"), W("agc_zmag"), W("agc_min"), W("agc_max"),
                    W("agc_zero_cnt"), W("agc_sat_cnt"), W("agc_thresh"), W("agc_Dblw"),
                    W("agc_Dabv"), W("agc_Dzro"), W("agc_Dsat")});
    FinishLayout();
}

} // namespace gc::ui
