#include "ui/CicAndMix.h"

namespace gc::ui {

TCicAndMix::TCicAndMix(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("CIC и Mixer")) {
    AddChannelRows({U("cic_shift"),  U("cic_rrcv"),      U("xmt_5stg"),      U("cic_rshift"),
                    U("cic_2x"),     U("cic_xmt_d6stg"), U("cic_rcv_cross"), U("cic_rcv_full"),
                    U("cic_bypass"), U("mix_rcv_sel"),   U("mix_rcv_cmplx"), U("mix_inv_qsin"),
                    U("mix_qsin"),   U("mix_inv_qcos"),  U("mix_qcos"),      U("mix_inv_isin"),
                    U("mix_isin"),   U("mix_inv_icos"),  U("mix_icos"),      U("ncic"),
                    U("phase"),      U("freq_lsb"),      U("freq_mid"),      U("freq_msb")});
    AddChipRow(QStringLiteral("rcv_noise"),
               {U("rcv_noise_A"), U("rcv_noise_B"), U("rcv_noise_C"), U("rcv_noise_D")});
    AddChipRow(QStringLiteral("rinf_sel"),
               {U("rinf_sel_A"), U("rinf_sel_B"), U("rinf_sel_C"), U("rinf_sel_D")});
    FinishLayout();
}

} // namespace gc::ui
