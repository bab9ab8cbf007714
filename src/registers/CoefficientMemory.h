// PFIR coefficient memory, order pages and sequencing pages of the four channels, and the
// comparison of the latter two with the pages the outside tool produced.
#pragma once

#include "filters/ChannelFilter.h"
#include "registers/PfirPages.h"
#include "registers/RegisterFieldStore.h"
#include "registers/SequencingTable.h"
#include "settings/DdcSettings.h"

#include <array>
#include <cstdint>

namespace gc {

// Order page rows by PFIR decimation d = 1..8 (index d - 1). Real input (split modes) reverses
// the first d words; complex input ("Full rate") reverses the first d word pairs.
struct OrderTableRows {
    std::array<PageWords, 8> real;
    std::array<PageWords, 8> complex;
};

constexpr OrderTableRows MakeOrderTable() {
    OrderTableRows t{};
    for (int d = 1; d <= 8; ++d) {
        PageWords& real = t.real[d - 1];
        PageWords& cplx = t.complex[d - 1];
        for (int i = 0; i < 16; ++i) {
            real[i] = static_cast<uint16_t>(i < d ? d - 1 - i : i);
            cplx[i] = static_cast<uint16_t>(i < 2 * d ? 2 * (d - 1 - i / 2) + i % 2 : i);
        }
    }
    return t;
}
inline constexpr OrderTableRows OrderTable = MakeOrderTable();

// The order row for decimation d, clamped into 1..8.
const PageWords& OrderRow(bool complexInput, int d);

// Index into SequencingTable for input mode, PFIR decimation d, pass count N and symmetry code
// (0 unsymmetric, 1 symmetric odd length, 2 symmetric even length). A mode other than SplitIQ
// or Double rate counts as Full rate, d is clamped into 1..8 and a code other than 1 or 2 counts
// as 0. Each symmetric case owns a run of rows indexed by N (or N/d); the index into that run is
// clamped into it, so a pass count of 0 or one beyond what the channel can run never selects a
// row of another case.
int SequencingRowIndex(int32_t mode, int d, int N, int code);

// Channel memory from the channel's own taps (its PfirTaps): row i holds taps i*N .. i*N+N-1 in
// reverse order in columns 0..N-1, all other entries 0. N is clamped into 0..16 (0: all zero).
void BuildCoefficientMemory(CoefficientMemory& memory, const std::array<int32_t, kMaxTaps>& taps,
                            int passCount);

// Order pages of all four channels from the settings' PFIR decimations.
void FillOrderPages(PfirPages& pages, const DdcSettings& settings);
// Sequencing pages of all four channels from the decimations and the fitted filters.
void FillSequencingPages(PfirPages& pages, const DdcSettings& settings,
                         const std::array<ChannelFilter, kChannels>& filters);

// Words in which our order (sequencing) pages differ from the outside tool's pages kept in the
// channel records of the store; 0..64.
int CountOrderDifferences(const PfirPages& pages, const RegisterFieldStore& store,
                          const DdcSettings& settings);
int CountSequencingDifferences(const PfirPages& pages, const RegisterFieldStore& store,
                               const DdcSettings& settings);

// The coefficient word as it goes into the image: the entry itself, or with the chirp option on
// the low 16 bits of trunc(entry as int16 x scaleFir). A product beyond the 32-bit range (a huge
// or infinite scale) saturates there before its low bits are taken; a NaN scale gives 0.
uint16_t EmittedCoefficient(uint16_t entry, const CoefficientEmission& emission);

} // namespace gc
