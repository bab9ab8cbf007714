// A plot written out as a table of numbers, one row per point as it is drawn: for the engineer
// who wants the response in a spreadsheet or a script rather than as a picture.
#pragma once

#include "plots/PlotModel.h"

#include <cstdint>
#include <string>

namespace gc {

// A response view: "point,freq_hz,level_db", then one row per point with its frequency in Hz
// and its level in dB relative to the largest entry. A taps view: "tap,value", one row per tap
// drawn. Lines end in CR LF. A folded view has no levels of its own: use FoldedPlotCsv.
std::string PlotCsv(const PlotView& view);

// The folded CIC view of decimation R: "point,freq_hz,band_0,band_1,...", one row per point, the
// bands as drawn (odd bands reversed) in dB relative to the largest entry of band 0.
std::string FoldedPlotCsv(int32_t systemClock, int32_t cicDec);

} // namespace gc
