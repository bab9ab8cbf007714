// The figures a refresh of the main window computes: plain values, so a panel that shows them
// needs nothing that changes the model.
#pragma once

#include <cstdint>

namespace gc {

// What a refresh of the main window computes for the channel it shows.
struct RefreshFigures {
    float cicGain = 0.0f;      // residual gain of the CIC shift
    float outputRate = 0.0f;   // samples per second
    double overallGain = 0.0;  // CIC x mixer x PFIR x output gain
    bool shiftRefused = false; // the manual shift field holds no integer: nothing computed
    uint16_t port = 0;         // mix_rcv_sel of the channel, as computed
    uint16_t firShift = 0;     // fir_shift of the channel, as computed
};

} // namespace gc
