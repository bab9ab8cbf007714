/*
 * Builds the read-only Pseudo Registers window by alternating per-channel and chip-wide field
 * lists in table order, then sizing it to the finished grid.
 */
#include "ui/PseudoReg.h"

namespace gc::ui {

// Passing false makes every edit read-only, so this window never stores.
TPseudoReg::TPseudoReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Pseudo Registers"), false) {
    // Shown in the order of the table, each per-channel value under its channel.
    AddChannelRows({W("fir_dec"), W("fir_int"), W("fir_diff"), W("fir_nchan")});
    // Chip-wide rows continue the same grid, so each one's single edit sits in column 1, under the
    // channel A header.
    AddChipRows({W("rin_cmplx"), W("rin_rate"), W("routf_tdm"), W("tinf_tdm")});
    AddChannelRows({W("tinf_cmplx"), W("tinf_fs_dly")});
    AddChipRows({W("tout_cmplx"), W("tout_res"), W("tout_nsig"), W("tout_rate"), W("tout_sumin"),
                 W("splitiq")});
    AddChannelRows({W("bypass_mix"), W("bypass_cic"), W("bypass_fir"), W("pins"), W("bits"),
                    W("cic_int"), W("cic_dec"), Gain("gain")});
    AddChipRows({Mhz("fck")});
    AddChannelRows({Mhz("freq"), W("fir_sym"), W("xmt"), W("powerdown"), W("coefsym"), W("ncoefs"),
                    W("maxtap"), I32("sumtap")});
    FinishLayout();
}

} // namespace gc::ui
