/*
 * Holds the debug windows' table in button order and derives from it the order in which their
 * windows are refreshed.
 */
#include "ui/DebugWindows.h"

#include "ui/AGC.h"
#include "ui/AddrGen.h"
#include "ui/CicAndMix.h"
#include "ui/FirCont.h"
#include "ui/GlobalReg.h"
#include "ui/OutputForm.h"
#include "ui/PseudoReg.h"
#include "ui/Syncro.h"
#include "ui/TimerAndPM.h"
#include "ui/Transmit.h"

#include <algorithm>
#include <numeric>

namespace gc::ui {

// The sync window's button comes last; it is refreshed between Output and Transmit.
const std::array<DebugWindowRow, kDebugWindowCount> kDebugWindows{{
    {"Global", "Global", MakeWindow<TGlobalReg>, 0},
    {"AddrGenPFIR", "AddrGenPFIR", MakeWindow<TAddrGen>, 1},
    {"AGC", "AGC", MakeWindow<TAGC>, 2},
    {"FirCont", "FirCont", MakeWindow<TFirCont>, 3},
    {"CicAndMix", "CicAndMix", MakeWindow<TCicAndMix>, 4},
    {"Output", "Output", MakeWindow<TOutputForm>, 5},
    {"Transmit", "Transmit", MakeWindow<TTransmit>, 7},
    {"Timer && PM", "Timer & PM", MakeWindow<TTimerAndPM>, 8},
    {"Pseudo", "Pseudo", MakeWindow<TPseudoReg>, 9},
    {"Syncro", "Syncro", MakeWindow<TSyncro>, 6},
}};

// Sorts the indexes 0 to 9 by refreshOrder. Those values are all different, so the order is
// unique: rows 0 to 5, then Syncro (row 9, order 6), then rows 6, 7 and 8.
std::array<std::size_t, kDebugWindowCount> DebugRefreshOrder() {
    std::array<std::size_t, kDebugWindowCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return kDebugWindows[a].refreshOrder < kDebugWindows[b].refreshOrder;
    });
    return order;
}

} // namespace gc::ui
