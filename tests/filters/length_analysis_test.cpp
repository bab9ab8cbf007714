// Expected rows and verdicts are worked by hand from the length rules (16 taps per PFIR
// decimation step, 128 taps in "Full rate", 256 otherwise).
#include "filters/LengthAnalysis.h"

#include <gtest/gtest.h>

namespace {

using Row = std::array<std::string, 3>;

// Each row holds n, 2n - 1 and 2n, with n stepping in 16 times the PFIR decimation. Rows past a
// case's expected ones must be empty triples. PFIR decimation 0 gives no rows at all.
TEST(LengthAnalysis, Table) {
    struct Case {
        const char* name;
        int32_t mode, cic, fir;
        std::vector<Row> rows;
    } cases[] = {
        {"Full rate, CIC 4", 0, 4, 1, {{"16", "31", "32"}, {"32", "63", "64"}}},
        {"Full rate, PFIR 3, CIC 16", 0, 16, 3, {{"48", "95", "96"}, {"96", "191", "192"}}},
        {"PFIR decimation 0", 0, 16, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gc::LengthTable t = gc::ComputeLengthTable(c.mode, c.cic, c.fir);
        EXPECT_EQ(t.cicDecText, std::to_string(c.cic));
        EXPECT_EQ(t.firDecText, std::to_string(c.fir));
        for (size_t k = 0; k < gc::kLengthRows; ++k)
            EXPECT_EQ(t.cells[k], k < c.rows.size() ? c.rows[k] : Row{}) << k;
    }

    // Mode 1 with CIC 16 and PFIR 1 gives 16 rows, from 16/31/32 up to 256/511/512.
    const gc::LengthTable split = gc::ComputeLengthTable(1, 16, 1);
    EXPECT_EQ(split.blockCount, 16);
    EXPECT_EQ(split.cells[0], (Row{"16", "31", "32"}));
    EXPECT_EQ(split.cells[15], (Row{"256", "511", "512"}));
}

// With CIC 4, the symmetric limit is 64 and the asymmetric one is 32. So 70 symmetric and 33
// asymmetric are both TooLong and are truncated to their limits. With CIC 16, a symmetric 40 is
// padded to 64, while 32 gets no padding sentence. 64 at CIC 4 is Exact, with both messages empty.
TEST(LengthAnalysis, Verdict) {
    using gc::Message;
    using gc::MessageCode;
    struct Case {
        const char* name;
        int32_t cic;
        int n;
        bool symmetric;
        gc::LengthVerdictKind kind;
        Message warning, sentence;
    } cases[] = {
        {"70 symmetric over a 64-tap limit", 4, 70, true, gc::LengthVerdictKind::TooLong,
         MessageCode::FilterTooLong, Message{MessageCode::TruncatedTo, {"64"}}},
        {"40 symmetric under a 256-tap limit", 16, 40, true, gc::LengthVerdictKind::Shorter,
         MessageCode::LongerFilterFits, Message{MessageCode::PaddedTo, {"64"}}},
        {"32 symmetric: allowed, shorter than the maximum",
         16,
         32,
         true,
         gc::LengthVerdictKind::Shorter,
         MessageCode::LongerFilterFits,
         {}},
        {"64 symmetric: exactly the maximum", 4, 64, true, gc::LengthVerdictKind::Exact, {}, {}},
        {"33 not symmetric over 32", 4, 33, false, gc::LengthVerdictKind::TooLong,
         MessageCode::FilterTooLong, Message{MessageCode::TruncatedTo, {"32"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode 0 and PFIR decimation 1 are fixed, so only the CIC decimation, the length and the
        // symmetry vary between cases.
        const gc::LengthVerdict v = gc::ComputeLengthVerdict(0, c.cic, 1, c.n, c.symmetric);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.filterKind,
                  c.symmetric ? MessageCode::SymmetricFilter : MessageCode::AsymmetricFilter);
        EXPECT_EQ(v.lengthText, std::to_string(c.n));
        EXPECT_EQ(v.warning, c.warning);
        EXPECT_EQ(v.sentence, c.sentence);
    }
}

} // namespace
