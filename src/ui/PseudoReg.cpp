#include "ui/PseudoReg.h"

namespace gc::ui {

TPseudoReg::TPseudoReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Pseudo Registers"), false) {
    // Shown in the order of the table, each per-channel value under its channel.
    AddChannelRows({U("fir_dec"), U("fir_int"), U("fir_diff"), U("fir_nchan")});
    AddChipRows({U("rin_cmplx"), U("rin_rate"), U("routf_tdm"), U("tinf_tdm")});
    AddChannelRows({U("tinf_cmplx"), U("tinf_fs_dly")});
    AddChipRows({U("tout_cmplx"), U("tout_res"), U("tout_nsig"), U("tout_rate"), U("tout_sumin"),
                 U("splitiq")});
    AddChannelRows({U("bypass_mix"), U("bypass_cic"), U("bypass_fir"), U("pins"), U("bits"),
                    U("cic_int"), U("cic_dec"), Gain("gain")});
    AddChipRows({Mhz("fck")});
    AddChannelRows({Mhz("freq"), U("fir_sym"), U("xmt"), U("powerdown"), U("coefsym"), U("ncoefs"),
                    U("maxtap"), I32("sumtap")});
    FinishLayout();
}

} // namespace gc::ui
