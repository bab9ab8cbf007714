/*
 * Builds the register editor named FirCont: the PFIR control fields of each channel, handed to
 * AddChannelRows as one list, then FinishLayout once all the rows are in.
 */
#include "ui/FirCont.h"

namespace gc::ui {

TFirCont::TFirCont(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("FirCont")) {
    AddChannelRows({W("swap_wa_cnt"),    W("swap_ra_cnt"), W("swap_xmt"),       W("swap_cmplx"),
                    W("fir_fb"),         W("swap_fb"),     W("swap_rcv_tdly"),  W("acc_dly"),
                    W("acc_cnt"),        W("acc_dly0"),    W("acc_bypass"),     W("acc_enram"),
                    W("fir_shift"),      W("fir_xenq"),    W("fir_xeni"),       W("fir_half"),
                    W("fir_rnd20"),      W("fir_cmplx"),   W("fir_sync_cnt"),   W("fir_clk_cnt"),
                    W("fir_clk_cnt_en"), W("fir_test"),    W("fir_en_sync_cnt")});
    FinishLayout();
}

} // namespace gc::ui
