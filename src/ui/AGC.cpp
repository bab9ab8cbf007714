#include "ui/AGC.h"

namespace gc::ui {

TAGC::TAGC(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("AGC")) {
    AddChannelRows({U("gain_lsb"), U("gain_msb"), U("agc_freeze"), U("gain_rnd"), U("gain_half"),
                    U("agc_hold"), U("agc_gain_out"), U("agc_zmag"), U("agc_min"), U("agc_max"),
                    U("agc_zero_cnt"), U("agc_sat_cnt"), U("agc_thresh"), U("agc_Dblw"),
                    U("agc_Dabv"), U("agc_Dzro"), U("agc_Dsat")});
    FinishLayout();
}

} // namespace gc::ui
