#include "registers/CoefficientMemory.h"

#include "registers/Truncation.h"

#include <algorithm>

namespace gc {

namespace {

bool IsSplit(int32_t mode) {
    return mode == ModeSplitIQ || mode == ModeDoubleRate;
}

// Channel whose settings drive channel c: itself in Full rate, A or C in the split modes. Any
// mode value other than the split modes counts as Full rate.
int Source(int32_t mode, int c) {
    return IsSplit(mode) ? 2 * (c / 2) : c;
}

// One symmetric case of the sequencing table: its first row when the pass-count term is 0, the
// divisor of that term (0: the case has a single row) and how many rows it owns.
struct SequencingCase {
    int8_t base;
    int8_t divisor;
    int8_t rows;
};

// [split][d - 1][code]; code 0 always has a single row.
constexpr SequencingCase kSequencingCases[2][8][3] = {
    {
        {{9, 0, 1}, {0, 0, 1}, {0, 1, 8}},
        {{28, 0, 1}, {19, 2, 4}, {23, 2, 4}},
        {{50, 0, 1}, {45, 3, 2}, {47, 3, 2}},
        {{66, 0, 1}, {61, 4, 2}, {63, 4, 2}},
        {{78, 0, 1}, {75, 5, 1}, {76, 5, 1}},
        {{88, 0, 1}, {85, 6, 1}, {86, 6, 1}},
        {{96, 0, 1}, {93, 7, 1}, {94, 7, 1}},
        {{104, 0, 1}, {101, 8, 1}, {102, 8, 1}},
    },
    {
        {{19, 0, 1}, {10, 0, 1}, {10, 1, 8}},
        {{45, 0, 1}, {28, 2, 8}, {36, 2, 8}},
        {{61, 0, 1}, {50, 3, 5}, {55, 3, 5}},
        {{75, 0, 1}, {66, 4, 4}, {70, 4, 4}},
        {{85, 0, 1}, {78, 5, 3}, {81, 5, 3}},
        {{93, 0, 1}, {88, 6, 2}, {90, 6, 2}},
        {{101, 0, 1}, {96, 7, 2}, {98, 7, 2}},
        {{109, 0, 1}, {104, 8, 2}, {106, 8, 2}},
    },
};

// Words in which one kind of our pages (order or sequencing) differs from the tool's copy of it in
// each channel record; a channel of a split mode is set up by its source channel's page.
int PageDifferences(const std::array<PageWords, kChannels>& ours, const RegisterFieldStore& store,
                    std::array<uint16_t, kFieldPageWords> ChannelRecord::*tools, int32_t mode) {
    int n = 0;
    for (int c = 0; c < kChannels; ++c) {
        const PageWords& page = ours[Source(mode, c)];
        const std::array<uint16_t, kFieldPageWords>& theirs = store.ch[c].*tools;
        for (int j = 0; j < 16; ++j)
            if (page[j] != theirs[j]) ++n;
    }
    return n;
}

} // namespace

const PageWords& OrderRow(bool complexInput, int d) {
    const int i = std::clamp(d, 1, 8) - 1;
    return complexInput ? OrderTable.complex[i] : OrderTable.real[i];
}

int SequencingRowIndex(int32_t mode, int d, int N, int code) {
    const int split = IsSplit(mode) ? 1 : 0;
    d = std::clamp(d, 1, 8);
    if (code != 1 && code != 2) code = 0;
    const SequencingCase& k = kSequencingCases[split][d - 1][code];
    if (k.divisor == 0) return k.base;
    const int term = std::clamp(N / k.divisor, 1, static_cast<int>(k.rows));
    return k.base + term;
}

void BuildCoefficientMemory(CoefficientMemory& memory, const std::array<int32_t, kMaxTaps>& taps,
                            int passCount) {
    for (PageWords& row : memory)
        row.fill(0);
    const int N = std::clamp(passCount, 0, 16);
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < N; ++j)
            memory[i][j] = static_cast<uint16_t>(taps[static_cast<size_t>((i + 1) * N - 1 - j)]);
}

void FillOrderPages(PfirPages& pages, const DdcSettings& settings) {
    const int32_t mode = settings.ModeOfInput;
    for (int c = 0; c < kChannels; ++c)
        pages.orderPage[c] = OrderRow(!IsSplit(mode), settings.FirDec[Source(mode, c)]);
}

void FillSequencingPages(PfirPages& pages, const DdcSettings& settings,
                         const std::array<ChannelFilter, kChannels>& filters) {
    const int32_t mode = settings.ModeOfInput;
    for (int c = 0; c < kChannels; ++c) {
        const int r = Source(mode, c);
        const PfirFilterSummary& f = filters[r].summary;
        pages.seqPage[c] = SequencingTable[SequencingRowIndex(mode, settings.FirDec[r], f.passCount,
                                                              f.symmetryCode)];
    }
}

int CountOrderDifferences(const PfirPages& pages, const RegisterFieldStore& store,
                          const DdcSettings& settings) {
    return PageDifferences(pages.orderPage, store, &ChannelRecord::orderPage, settings.ModeOfInput);
}

int CountSequencingDifferences(const PfirPages& pages, const RegisterFieldStore& store,
                               const DdcSettings& settings) {
    return PageDifferences(pages.seqPage, store, &ChannelRecord::seqPage, settings.ModeOfInput);
}

uint16_t EmittedCoefficient(uint16_t entry, const CoefficientEmission& emission) {
    if (!emission.chirp) return entry;
    // A 16-bit tap times a float is exact in extended precision; only the truncation rounds.
    const long double product =
        static_cast<long double>(static_cast<int16_t>(entry)) * emission.scaleFir;
    return static_cast<uint16_t>(TruncSaturated<int32_t>(product));
}

} // namespace gc
