#include "ui/FirCont.h"

namespace gc::ui {

TFirCont::TFirCont(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("FirCont")) {
    AddChannelRows({U("swap_wa_cnt"),    U("swap_ra_cnt"), U("swap_xmt"),       U("swap_cmplx"),
                    U("fir_fb"),         U("swap_fb"),     U("swap_rcv_tdly"),  U("acc_dly"),
                    U("acc_cnt"),        U("acc_dly0"),    U("acc_bypass"),     U("acc_enram"),
                    U("fir_shift"),      U("fir_xenq"),    U("fir_xeni"),       U("fir_half"),
                    U("fir_rnd20"),      U("fir_cmplx"),   U("fir_sync_cnt"),   U("fir_clk_cnt"),
                    U("fir_clk_cnt_en"), U("fir_test"),    U("fir_en_sync_cnt")});
    FinishLayout();
}

} // namespace gc::ui
