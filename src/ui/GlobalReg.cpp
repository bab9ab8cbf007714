#include "ui/GlobalReg.h"

namespace gc::ui {

TGlobalReg::TGlobalReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Глобальные регистры")) {
    AddChipRows({U("en_ck_loss"),    U("pwr_dwn_fir_A"),  U("pwr_dwn_fir_B"),  U("pwr_dwn_fir_C"),
                 U("pwr_dwn_fir_D"), U("pwr_dwn_cic_AB"), U("pwr_dwn_cic_CD"), U("master_reset"),
                 U("soB_sync"),      U("one_shot"),       U("page"),           U("en_AO"),
                 U("en_AFS"),        U("en_BO"),          U("en_BFS"),         U("en_CO"),
                 U("en_CFS"),        U("en_DO"),          U("en_DFS"),         U("en_soB"),
                 U("ckp_A"),         U("ckp_B"),          U("ckp_C"),          U("ckp_D"),
                 U("sumin_clr")});
    FinishLayout();
}

} // namespace gc::ui
