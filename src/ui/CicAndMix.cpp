/*
 * Builds the "CIC и Mixer" register editor from a fixed list of per-channel field names and two
 * chip-wide rows, each row named by its four lettered instances.
 */
#include "ui/CicAndMix.h"

#include <QCoreApplication>

namespace gc::ui {

// TCicAndMix declares no Q_OBJECT, so its title is translated through an explicit context that
// names the class.
TCicAndMix::TCicAndMix(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QCoreApplication::translate("gc::ui::TCicAndMix", "CIC и Mixer")) {
    AddChannelRows({W("cic_shift"),  W("cic_rrcv"),      W("xmt_5stg"),      W("cic_rshift"),
                    W("cic_2x"),     W("cic_xmt_d6stg"), W("cic_rcv_cross"), W("cic_rcv_full"),
                    W("cic_bypass"), W("mix_rcv_sel"),   W("mix_rcv_cmplx"), W("mix_inv_qsin"),
                    W("mix_qsin"),   W("mix_inv_qcos"),  W("mix_qcos"),      W("mix_inv_isin"),
                    W("mix_isin"),   W("mix_inv_icos"),  W("mix_icos"),      W("ncic"),
                    W("phase"),      W("freq_lsb"),      W("freq_mid"),      W("freq_msb")});
    AddChipRow(QStringLiteral("rcv_noise"),
               {W("rcv_noise_A"), W("rcv_noise_B"), W("rcv_noise_C"), W("rcv_noise_D")});
    AddChipRow(QStringLiteral("rinf_sel"),
               {W("rinf_sel_A"), W("rinf_sel_B"), W("rinf_sel_C"), W("rinf_sel_D")});
    // Runs last, once every row has been added.
    FinishLayout();
}

} // namespace gc::ui
