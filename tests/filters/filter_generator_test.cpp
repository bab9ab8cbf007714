// Ramps and the small chirp's sums are worked by hand; the chirp's amplitude bound follows
// from |cos|, |sin| <= 1 and truncation towards zero.
#include "filters/FilterGenerator.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace fs = std::filesystem;
using namespace gc::test;

namespace {

constexpr double kPi = std::numbers::pi;

class FilterGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(work_ / "FILTERS");
        fs::create_directories(work_ / "Appl");
    }
    const TempFolder folder_{"gc_gen"};
    const fs::path work_ = folder_.path();
};

TEST(FilterGenerator, Ramps) {
    using V = std::vector<int32_t>;
    EXPECT_EQ(gc::TestRamp(2, 4), (V{1, 2, 3, 4}));
    EXPECT_EQ(gc::TestRamp(1, 5), (V{1, 2, 3, 2, 1}));
    EXPECT_EQ(gc::TestRamp(0, 6), (V{1, 2, 3, 3, 2, 1}));
    EXPECT_EQ(gc::TestRamp(1, 6), (V{1, 2, 3, 2, 1})); // odd-symmetric with an even N: N-1
    EXPECT_EQ(gc::TestRamp(0, 5), (V{1, 2, 2, 1}));    // even-symmetric with an odd N: N-1
    EXPECT_EQ(gc::TestRamp(2, 512).size(), 512u);
}

TEST_F(FilterGeneratorTest, RampFileAndItsCopy) {
    const fs::path chosen = work_ / "FILTERS" / "ramp.taps";
    const gc::FilterGenerationResult r = gc::GenerateFilterFiles(chosen, {2, 4, 0, 0, 0.0f});
    ASSERT_FALSE(r.refusal);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(ReadWholeFile(chosen), " 1\r\n 2\r\n 3\r\n 4\r\n");
    EXPECT_EQ(ReadWholeFile(work_ / "Appl" / "ramp.taps"),
              " 1.000000\r\n 2.000000\r\n 3.000000\r\n 4.000000\r\n");
    EXPECT_FALSE(r.chirp.has_value());
}

TEST_F(FilterGeneratorTest, RefusesOrWritesNothing) {
    const fs::path chosen = work_ / "FILTERS" / "x.taps";
    for (const gc::FilterGeneratorInputs& in : {gc::FilterGeneratorInputs{2, 513, 0, 0, 1e6f},
                                                gc::FilterGeneratorInputs{0, 0, 0, 0, 1e6f},
                                                gc::FilterGeneratorInputs{3, 1, 1000, 0, 1e6f},
                                                gc::FilterGeneratorInputs{4, 600, 1000, 0, 1e6f},
                                                gc::FilterGeneratorInputs{3, 32, 1000, 0, 0.0f},
                                                gc::FilterGeneratorInputs{7, 32, 1000, 0, 1e6f}}) {
        const gc::FilterGenerationResult r = gc::GenerateFilterFiles(chosen, in);
        EXPECT_TRUE(r.refusal) << in.type << " " << in.n;
        EXPECT_FALSE(r.written);
    }
    EXPECT_TRUE(fs::is_empty(work_ / "FILTERS"));

    // No ../Appl beside the chosen folder: the copy cannot be created, so neither file is.
    fs::create_directories(work_ / "elsewhere" / "deep");
    const fs::path lonely = work_ / "elsewhere" / "deep" / "r.taps";
    const gc::FilterGenerationResult r = gc::GenerateFilterFiles(lonely, {2, 4, 0, 0, 0.0f});
    EXPECT_FALSE(r.refusal);
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(fs::is_empty(work_ / "elsewhere" / "deep"));
}

TEST_F(FilterGeneratorTest, ChirpFilesAndSums) {
    const fs::path chosen = work_ / "FILTERS" / "ch_chirp.taps";
    EXPECT_EQ(gc::ChirpFilePaths(chosen)[0], work_ / "FILTERS" / "_I_chirp.taps");
    EXPECT_EQ(gc::ChirpFilePaths(chosen)[1], work_ / "FILTERS" / "_Q_chirp.taps");

    // No deviation: every phase is 0, so I = 15000 and Q = 0 on both taps.
    gc::FilterGenerationResult r = gc::GenerateFilterFiles(chosen, {3, 2, 0, 0, 12.5e6f});
    ASSERT_TRUE(r.written);
    EXPECT_EQ(ReadWholeFile(work_ / "FILTERS" / "_I_chirp.taps"), " 15000\r\n 15000\r\n");
    EXPECT_EQ(ReadWholeFile(work_ / "FILTERS" / "_Q_chirp.taps"), " 0\r\n 0\r\n");
    ASSERT_TRUE(r.chirp.has_value());
    EXPECT_EQ(r.chirp->SumTexts(),
              (std::array<std::string, 4>{"450000000.000", "0.000", "30000.000", "0.000"}));
    EXPECT_FALSE(fs::exists(chosen)); // the chosen name itself is not written for a chirp
}

TEST(FilterGenerator, ChirpAmplitudeAndTaper) {
    for (int32_t type : {3, 4}) {
        const gc::ChirpTaps flat = gc::GenerateChirp({type, 128, 2000000, 0, 12.5e6f});
        ASSERT_EQ(flat.i.size(), 128u);
        for (size_t n = 0; n < flat.i.size(); ++n) {
            EXPECT_LE(std::abs(flat.i[n]), 15000);
            EXPECT_LE(std::abs(flat.q[n]), 15000);
            const double power = double(flat.i[n]) * flat.i[n] + double(flat.q[n]) * flat.q[n];
            EXPECT_GT(power, 14998.0 * 14998.0) << n;
        }
        // Rising from -Dev/2: the phase of tap 1 is -pi Dev / Fs_out = -0.16 pi (sin < 0).
        EXPECT_EQ(flat.q[1] < 0, type == 3);

        const gc::ChirpTaps tapered = gc::GenerateChirp({type, 64, 2000000, 1, 12.5e6f});
        EXPECT_EQ(tapered.i[0], 0); // c = -pi at the first tap
        EXPECT_EQ(tapered.q[0], 0);
        const double centre =
            double(tapered.i[32]) * tapered.i[32] + double(tapered.q[32]) * tapered.q[32];
        EXPECT_GT(centre, 14998.0 * 14998.0);
    }
    EXPECT_EQ(gc::ChirpWindow(32, 64, 1), 1.0);
    EXPECT_EQ(gc::ChirpWindow(0, 64, 0), 1.0);
    EXPECT_NEAR(gc::ChirpWindow(16, 64, 1), 4.0 / (kPi * kPi), 1e-15); // c = -pi/2
}

} // namespace
