// What the PFIR designer's dialog shows before and after a design, computed without drawing:
// the band edges it opens with for a channel, and the preview plot of the channel's response
// over the PFIR's input band: the current filter, the quantised design and the unquantised one,
// the two band edges and the attenuation limit, all as pixel positions.
//
// Geometry: a paint area `width` x `height` pixels, y downwards; point k of a curve is drawn at
// x = k and stands for the frequency k * SystemClock / CicDec / 2 / (width - 1), so the last
// point is the PFIR's Nyquist frequency. 0 dB (each curve's largest entry) is the top edge and
// `dbRange` dB below it the bottom edge.
#pragma once

#include "filters/ChannelFilter.h"
#include "filters/ChannelPlanner.h"
#include "filters/PfirDesigner.h"
#include "settings/DdcSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gc {

inline constexpr int kDesignPreviewWidth = 512;
inline constexpr int kDesignPreviewHeight = 240;

// The requirement a dialog opens with for a channel: a passband edge at 0.35 and a stopband
// edge at 0.5 of the channel's output rate (the stopband edge at the output's Nyquist
// frequency, so nothing beyond the transition aliases into the output band), both kept inside
// the PFIR's input band; the ripple, attenuation and CIC compensation of PfirDesignGoal, length
// automatic. A channel that allows no design gets edges of 0.
PfirDesignGoal DefaultDesignGoal(const DdcSettings& settings, int channel);

// One labelled grid line: its pixel position (x for a frequency, y for a level) and its label.
struct PreviewGridLine {
    int position = 0;
    std::string label;
};

struct DesignPreview {
    int width = kDesignPreviewWidth;
    int height = kDesignPreviewHeight;
    double bandHz = 0.0;  // frequency of the last point, SystemClock / CicDec / 2
    double dbRange = 0.0; // level of the bottom edge, dB below 0
    // Pixel rows, one per x; rows below the area are held at `height`, just outside it. Empty
    // when there is nothing to draw (no design yet, no taps, a response of 0 everywhere).
    std::vector<int32_t> current;  // the channel's current filter (CIC x PFIR)
    std::vector<int32_t> designed; // the quantised design
    std::vector<int32_t> ideal;    // the unquantised design
    int passbandX = -1;            // -1: outside the area or no edge
    int stopbandX = -1;
    int limitY = -1;                             // the attenuation asked for
    std::vector<PreviewGridLine> frequencyLines; // quarters of the band, labels in MHz
    std::vector<PreviewGridLine> levelLines;     // every 20 dB, labels "-20", "-40", ...
    // Pixel columns low..high (both included) of the bands marked as folding onto the passband.
    struct Band {
        int low = 0;
        int high = 0;
        bool operator==(const Band&) const = default;
    };
    std::vector<Band> foldingBands;
};

// The preview of channel `channel`: its current filter from `filter` (the taps the chip runs,
// usedLength of them), the edges and the limit from `goal`, and the curves of `design` when it
// holds taps (a design that missed its requirement is shown too).
DesignPreview MakeDesignPreview(const DdcSettings& settings, const ChannelFilter& filter,
                                int channel, const PfirDesignGoal& goal,
                                const PfirDesignResult* design, int width = kDesignPreviewWidth,
                                int height = kDesignPreviewHeight);

// The preview of a plan of the channel planner: the whole channel of its quantised taps (CIC x
// PFIR at the input rate, as the planner measures it) over 0 .. SystemClock / 2, so point k
// stands for k * SystemClock / 2 / (width - 1); the requirement's edges and limit; and the
// folding bands, the input frequencies k x the output rate +- the passband edge (k >= 1) above
// half the output rate, which the output's sampling folds onto the passband. A plan without a
// design has no curve.
DesignPreview MakePlanPreview(int32_t systemClock, int32_t totalDecimation, const ChannelPlan& plan,
                              const PlanRequirement& req, int width = kDesignPreviewWidth,
                              int height = kDesignPreviewHeight);

} // namespace gc
