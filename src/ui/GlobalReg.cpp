/*
 * Builds the global registers editor on RegisterEditor. The constructor hands the base its
 * translated title, adds the chip-wide field rows in one list, then calls FinishLayout once the
 * rows are in place.
 */
#include "ui/GlobalReg.h"

#include <QCoreApplication>

namespace gc::ui {

TGlobalReg::TGlobalReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d,
                     QCoreApplication::translate("gc::ui::TGlobalReg", "Глобальные регистры")) {
    // Twenty-five field names from the global page go in a single call.
    AddChipRows({W("en_ck_loss"),    W("pwr_dwn_fir_A"),  W("pwr_dwn_fir_B"),  W("pwr_dwn_fir_C"),
                 W("pwr_dwn_fir_D"), W("pwr_dwn_cic_AB"), W("pwr_dwn_cic_CD"), W("master_reset"),
                 W("soB_sync"),      W("one_shot"),       W("page"),           W("en_AO"),
                 W("en_AFS"),        W("en_BO"),          W("en_BFS"),         W("en_CO"),
                 W("en_CFS"),        W("en_DO"),          W("en_DFS"),         W("en_soB"),
                 W("ckp_A"),         W("ckp_B"),          W("ckp_C"),          W("ckp_D"),
                 W("sumin_clr")});
    FinishLayout();
}

} // namespace gc::ui
