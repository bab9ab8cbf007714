// The PFIR designer: what it writes runs unchanged on the channel and meets the requirement
// when the channel's response is evaluated here directly (a sum of cosines and sines per tap
// and the CIC's ratio of sines), independently of the response model the designer uses.
#include "filters/PfirDesigner.h"

#include "filters/CoefficientFiles.h"
#include "filters/PfirSetup.h"
#include "filters/ReweightedMinimax.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using gc::PfirDesignStatus;

struct Channel {
    int32_t mode;
    int32_t cicDec;
    int32_t firDec;
};

gc::DdcSettings SettingsFor(const Channel& ch, int channel) {
    gc::DdcSettings s;
    s.SystemClock = 100000000;
    s.ModeOfInput = ch.mode;
    s.CicDec[static_cast<size_t>(channel)] = ch.cicDec;
    s.FirDec[static_cast<size_t>(channel)] = ch.firDec;
    return s;
}

struct Direct {
    double rippleDb;
    double attenuationDb;
};

// |CIC(f) x PFIR(f)| relative to DC, in dB, straight from the definitions, on 64 points per tap
// over 0 .. Fs / (2R) and at the two edges; every local extreme of the grid is then followed
// to its peak by golden-section steps, so that the figures are those of the exact response.
Direct MeasureDirectly(const std::vector<int16_t>& taps, double fs, int32_t r, double passHz,
                       double stopHz) {
    const double pi = std::numbers::pi;
    const auto gain = [&](double f) {
        double c = 0.0, s = 0.0;
        for (size_t j = 0; j < taps.size(); ++j) {
            const double theta = 2.0 * pi * f * r / fs * static_cast<double>(j);
            c += taps[j] * std::cos(theta);
            s += taps[j] * std::sin(theta);
        }
        const double x = pi * f / fs;
        const double cic = f == 0.0 ? 1.0 : std::pow(std::sin(r * x) / (r * std::sin(x)), 5);
        return std::abs(cic) * std::hypot(c, s);
    };
    const double band = fs / r / 2.0;
    const double dc = gain(0.0);
    const auto db = [&](double f) { return 20.0 * std::log10(gain(f) / dc); };
    // The peak of sign * db over [a, b].
    const auto peak = [&](double a, double b, double sign) {
        const double golden = 0.6180339887498949;
        double c = b - golden * (b - a), d = a + golden * (b - a);
        double gc = sign * db(c), gd = sign * db(d);
        for (int k = 0; k < 40; ++k) {
            if (gc > gd) {
                b = d, d = c, gd = gc, c = b - golden * (b - a), gc = sign * db(c);
            } else {
                a = c, c = d, gc = gd, d = a + golden * (b - a), gd = sign * db(d);
            }
        }
        return sign * std::max(gc, gd);
    };
    std::vector<double> freqs{passHz, stopHz};
    const int points = static_cast<int>(taps.size()) * 64;
    for (int i = 0; i <= points; ++i)
        freqs.push_back(band * i / points);
    std::sort(freqs.begin(), freqs.end());
    std::vector<double> levels;
    for (const double f : freqs)
        levels.push_back(db(f));
    double hi = -1e9, lo = 1e9, stop = -1e9;
    for (size_t i = 0; i < freqs.size(); ++i) {
        const double f = freqs[i], v = levels[i];
        const bool pass = f <= passHz, stopband = f >= stopHz;
        if (pass) hi = std::max(hi, v), lo = std::min(lo, v);
        if (stopband) stop = std::max(stop, v);
        if (i == 0 || i + 1 == freqs.size()) continue;
        const bool max = v >= levels[i - 1] && v >= levels[i + 1];
        const bool min = v <= levels[i - 1] && v <= levels[i + 1];
        if (pass && freqs[i + 1] <= passHz) {
            if (max) hi = std::max(hi, peak(freqs[i - 1], freqs[i + 1], 1.0));
            if (min) lo = std::min(lo, peak(freqs[i - 1], freqs[i + 1], -1.0));
        }
        if (stopband && freqs[i - 1] >= stopHz && max)
            stop = std::max(stop, peak(freqs[i - 1], freqs[i + 1], 1.0));
    }
    return {hi - lo, -stop};
}

// An independent channel-level minimax design of `taps` taps: the reweighted least squares on a
// grid of its own (16 points per cosine of the amplitude), with the desired response and the
// weights written here from the definitions (passband 1 / CIC, stopband 0, each weighted by
// CIC / tolerance), scaled to a largest tap of 32767 and rounded.
std::vector<int16_t> IndependentDesign(const gc::DdcSettings& s, int channel,
                                       const gc::PfirDesignGoal& goal, int taps) {
    const int32_t r = s.CicDec[static_cast<size_t>(channel)];
    const double fs = s.SystemClock, band = fs / r / 2.0;
    const double g = std::pow(10.0, goal.PassbandRippleDb / 20.0);
    const double dp = (g - 1.0) / (g + 1.0),
                 ds = std::pow(10.0, -goal.StopbandAttenuationDb / 20.0);
    gc::MinimaxGrid grid;
    const int points = 16 * (taps / 2 + 1);
    for (int i = 0; i <= points; ++i) {
        const double f = band * i / points;
        const double x = std::numbers::pi * f / fs;
        const double cic = f == 0.0 ? 1.0 : std::pow(std::sin(r * x) / (r * std::sin(x)), 5);
        const double c = goal.cicCompensation ? cic : 1.0;
        if (f <= goal.PassbandHz || f >= goal.StopbandHz) {
            grid.fraction.push_back(f / band);
            grid.desired.push_back(f <= goal.PassbandHz ? 1.0 / c : 0.0);
            grid.weight.push_back(c / (f <= goal.PassbandHz ? dp : ds));
        }
    }
    const gc::MinimaxDesign d = gc::ReweightedMinimax(taps, grid, HUGE_VAL);
    double largest = 0.0;
    for (const double t : d.taps)
        largest = std::max(largest, std::abs(t));
    std::vector<int16_t> q;
    for (const double t : d.taps)
        q.push_back(static_cast<int16_t>(std::lround(t * 32767.0 / largest)));
    return q;
}

TEST(PfirDesigner, DesignableLengthsAreTheSymmetricColumns) {
    EXPECT_EQ(gc::DesignableLengths(gc::ModeFullRate, 4, 1), (std::vector<int>{31, 32, 63, 64}));
    EXPECT_EQ(gc::DesignableLengths(gc::ModeFullRate, 16, 3), (std::vector<int>{95, 96, 191, 192}));
    const std::vector<int> longest = gc::DesignableLengths(gc::ModeSplitIQ, 16, 1);
    ASSERT_EQ(longest.size(), 32u);
    EXPECT_EQ(longest.back(), 512);
    EXPECT_TRUE(gc::DesignableLengths(gc::ModeFullRate, 4, 0).empty());
}

struct DesignCase {
    const char* name;
    Channel channel;
    double passHz, stopHz, rippleDb, attenDb;
    bool compensation;
    int taps; // 0: automatic
    PfirDesignStatus status;
    int shortest = 0; // the length an automatic design must find (0: not checked)
};

class PfirDesignTable : public ::testing::TestWithParam<DesignCase> {};

TEST_P(PfirDesignTable, WrittenTapsRunUnchangedAndMeetTheGoal) {
    const DesignCase& c = GetParam();
    const int channel = 2;
    const gc::DdcSettings s = SettingsFor(c.channel, channel);
    gc::PfirDesignGoal goal;
    goal.PassbandHz = c.passHz;
    goal.StopbandHz = c.stopHz;
    goal.PassbandRippleDb = c.rippleDb;
    goal.StopbandAttenuationDb = c.attenDb;
    goal.cicCompensation = c.compensation;
    goal.taps = c.taps;
    const gc::PfirDesignResult r = gc::DesignPfir(s, channel, goal);
    ASSERT_EQ(r.status, c.status) << r.message;

    const gc::test::TempFolder folder("gc_designer");
    const auto path = folder.path() / "designed.taps";
    if (r.status != PfirDesignStatus::Met) {
        // The message names the figure that misses; nothing is written.
        EXPECT_EQ(r.message.rfind(
                      "the requirement cannot be met: at " + std::to_string(r.length) + " taps", 0),
                  0u)
            << r.message;
        EXPECT_TRUE(r.message.find(" short of ") != std::string::npos ||
                    r.message.find(" over ") != std::string::npos);
        EXPECT_EQ(gc::WriteDesignedTaps(r, path), -1);
        EXPECT_FALSE(std::filesystem::exists(path));
        return;
    }
    EXPECT_TRUE(r.message.empty());
    const std::vector<int> lengths =
        gc::DesignableLengths(c.channel.mode, c.channel.cicDec, c.channel.firDec);
    if (c.taps != 0) {
        EXPECT_EQ(r.length, c.taps);
    }
    ASSERT_EQ(static_cast<int>(r.taps.size()), r.length);
    EXPECT_EQ(r.idealTaps.size(), r.taps.size());

    // 16 bits, largest magnitude at full scale, exactly symmetric.
    int largest = 0;
    for (const int16_t t : r.taps)
        largest = std::max(largest, std::abs(static_cast<int>(t)));
    EXPECT_EQ(largest, 32767);
    EXPECT_TRUE(std::equal(r.taps.begin(), r.taps.end(), r.taps.rbegin()));

    // The file reads back and the channel runs it as it is.
    ASSERT_EQ(gc::WriteDesignedTaps(r, path), 1);
    gc::ChannelFilter filter;
    const gc::ChannelLoadResult load =
        gc::LoadAndSetupChannel(filter, path, s, channel, gc::PfirShiftControls{});
    ASSERT_EQ(load.load.count, r.length);
    EXPECT_EQ(filter.summary.usedLength, r.length);
    EXPECT_NE(filter.colour, gc::FitColour::Red);
    EXPECT_EQ(filter.colour, r.colour);
    EXPECT_EQ(filter.summary.symmetric, 1);
    EXPECT_TRUE(r.symmetric);
    // The longest row of the table (odd or even) fills the channel.
    EXPECT_EQ(r.colour, r.length >= lengths[lengths.size() - 2] ? gc::FitColour::ButtonFace
                                                                : gc::FitColour::Yellow);
    for (int i = 0; i < r.length; ++i)
        ASSERT_EQ(filter.PfirTaps[static_cast<size_t>(i)], r.taps[static_cast<size_t>(i)]);

    if (c.shortest != 0) {
        EXPECT_EQ(r.length, c.shortest);
    }

    // The whole channel meets the requirement, measured here, and the figures reported are
    // those of the exact response, not of a grid that may miss a peak's top.
    const Direct d = MeasureDirectly(r.taps, s.SystemClock, c.channel.cicDec, c.passHz, c.stopHz);
    EXPECT_LE(d.rippleDb, c.rippleDb);
    EXPECT_GE(d.attenuationDb, c.attenDb);
    EXPECT_NEAR(d.rippleDb, r.figures.passbandRippleDb, 1e-6);
    EXPECT_NEAR(d.attenuationDb, r.figures.stopbandAttenuationDb, 1e-6);

    // The shortest: the runnable length below it misses.
    if (c.taps == 0) {
        const auto it = std::find(lengths.begin(), lengths.end(), r.length);
        ASSERT_NE(it, lengths.end());
        if (it != lengths.begin()) {
            gc::PfirDesignGoal shorter = goal;
            shorter.taps = *(it - 1);
            EXPECT_EQ(gc::DesignPfir(s, channel, shorter).status, PfirDesignStatus::Missed);
        }
    }
}

// SystemClock 100 MHz throughout; half the PFIR's input rate is 50 MHz / CicDec.
const DesignCase kDesignCases[] = {
    // Full rate, CicDec 4 (band 12.5 MHz), FirDec 2: lengths 63, 64, 127, 128.
    {"FullRateNarrow",
     {gc::ModeFullRate, 4, 2},
     1.0e6,
     2.5e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Met},
    {"FullRateSharp",
     {gc::ModeFullRate, 4, 2},
     2.0e6,
     3.0e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Met},
    {"FullRateTooSharp",
     {gc::ModeFullRate, 4, 2},
     2.0e6,
     2.3e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Missed},
    {"FullRateGivenLength",
     {gc::ModeFullRate, 4, 2},
     1.0e6,
     2.5e6,
     0.1,
     80,
     true,
     128,
     PfirDesignStatus::Met},
    // SplitIQ, CicDec 16 (band 3.125 MHz), FirDec 1: lengths 31, 32, ... 511, 512.
    {"SplitIqWide",
     {gc::ModeSplitIQ, 16, 1},
     2.2e6,
     2.5e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Met},
    {"SplitIqNarrow",
     {gc::ModeSplitIQ, 16, 1},
     0.2e6,
     0.4e6,
     0.05,
     90,
     true,
     0,
     PfirDesignStatus::Met},
    {"SplitIqUnmeetable",
     {gc::ModeSplitIQ, 16, 1},
     1.0e6,
     1.002e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Missed},
    // Double rate, CicDec 10 (band 5 MHz), FirDec 3: lengths 95, 96, 191, 192.
    {"DoubleRateWide",
     {gc::ModeDoubleRate, 10, 3},
     3.0e6,
     3.8e6,
     0.2,
     70,
     true,
     0,
     PfirDesignStatus::Met},
    // Without compensation: fine where the CIC hardly droops, missed where it does.
    {"NoCompensationNarrow",
     {gc::ModeSplitIQ, 16, 1},
     0.1e6,
     0.5e6,
     0.1,
     80,
     false,
     0,
     PfirDesignStatus::Met},
    {"NoCompensationWide",
     {gc::ModeSplitIQ, 16, 1},
     2.2e6,
     2.5e6,
     0.1,
     80,
     false,
     0,
     PfirDesignStatus::Missed},
    // Full rate, CicDec 4 (band 12.5 MHz), FirDec 2: lengths 63, 64, 127, 128. The estimate
    // points past 64, but the exchange does worse at 127 and 128 than at 63, which meets.
    {"ShorterThanTheEstimate",
     {gc::ModeFullRate, 4, 2},
     4.375e6,
     6.25e6,
     0.1,
     80,
     true,
     0,
     PfirDesignStatus::Met,
     63},
    // Near the 16-bit limit rounding makes meeting uneven across lengths, and a design longer
    // than the bands need can come out worse than a shorter one: the shortest length that
    // meets has to be found, not assumed from its neighbours. SplitIQ, CicDec 32 (band
    // 1.5625 MHz): 127 taps meet once their 16-bit values are chosen rather than rounded (plain
    // rounding needs 128); double rate, CicDec 64, FirDec 2 (band 781.25 kHz, lengths
    // 63, 64, 127, ... 512): 127 meet though 191 and 192 do not.
    {"RoundingSplitIq",
     {gc::ModeSplitIQ, 32, 1},
     477500,
     596250,
     0.0728,
     86.96,
     true,
     0,
     PfirDesignStatus::Met,
     127},
    {"RoundingDoubleRate",
     {gc::ModeDoubleRate, 64, 2},
     69200,
     136000,
     0.0212,
     89.8,
     true,
     0,
     PfirDesignStatus::Met,
     127},
    // A transition of most of the band: Full rate, CicDec 34 (band 1.47 MHz), FirDec 1, lengths
    // 31, 32, 63, 64; the exchange stops far short of its optimum at 31 and 32 taps, which
    // meet all the same.
    {"WideTransitionShortest",
     {gc::ModeFullRate, 34, 1},
     636403.8,
     1441177.7,
     0.05,
     90,
     true,
     0,
     PfirDesignStatus::Met,
     31},
    // SplitIQ, CicDec 55 (band 909 kHz), FirDec 6, up to 384 taps: far beyond 90 dB before
    // rounding, and rounding decides whether the longest lengths meet.
    {"RoundingAtTheLongest",
     {gc::ModeSplitIQ, 55, 6},
     61806,
     90212.2,
     0.2,
     90,
     true,
     0,
     PfirDesignStatus::Met},
    // CicDec 1: a flat CIC, a single row (31, 32).
    {"FlatCic", {gc::ModeFullRate, 1, 1}, 5.0e6, 20.0e6, 0.5, 40, true, 0, PfirDesignStatus::Met},
};

INSTANTIATE_TEST_SUITE_P(Goals, PfirDesignTable, ::testing::ValuesIn(kDesignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The length search starts from an estimate and halves its way to the answer instead of
// walking every length, and must still find what a walk finds: the shortest runnable length
// whose design (each length designed as if asked for by name) meets, or none.
TEST(PfirDesigner, TheSearchFindsWhatAFullWalkFinds) {
    struct Case {
        Channel channel;
        double passHz, stopHz, rippleDb, attenDb;
        bool compensation;
    };
    const Case cases[] = {
        {{gc::ModeSplitIQ, 16, 1}, 1.0e6, 1.3e6, 0.1, 80, true},         // 31 .. 512 taps
        {{gc::ModeSplitIQ, 16, 1}, 1.0e6, 1.5e6, 0.05, 95, true},        // a longer one
        {{gc::ModeSplitIQ, 16, 1}, 0.3e6, 1.2e6, 1.0, 60, false},        // short, no compensation
        {{gc::ModeSplitIQ, 16, 1}, 1.0e6, 1.1e6, 0.1, 80, true},         // some 300 taps
        {{gc::ModeSplitIQ, 1, 4}, 20e6, 27e6, 0.1, 90, false},           // CIC 1, rounding near
        {{gc::ModeSplitIQ, 32, 1}, 477500, 596250, 0.0728, 86.96, true}, // rounding decides
        {{gc::ModeFullRate, 4, 2}, 2.0e6, 2.3e6, 0.1, 80, true},         // nothing meets
        {{gc::ModeDoubleRate, 10, 3}, 1.5e6, 2.5e6, 0.2, 70, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passHz);
        const gc::DdcSettings s = SettingsFor(c.channel, 0);
        gc::PfirDesignGoal goal;
        goal.PassbandHz = c.passHz;
        goal.StopbandHz = c.stopHz;
        goal.PassbandRippleDb = c.rippleDb;
        goal.StopbandAttenuationDb = c.attenDb;
        goal.cicCompensation = c.compensation;
        const gc::PfirDesignResult found = gc::DesignPfir(s, 0, goal);
        int walked = 0;
        for (const int n :
             gc::DesignableLengths(c.channel.mode, c.channel.cicDec, c.channel.firDec)) {
            gc::PfirDesignGoal at = goal;
            at.taps = n;
            if (gc::DesignPfir(s, 0, at).ok()) {
                walked = n;
                break;
            }
        }
        EXPECT_EQ(found.ok() ? found.length : 0, walked) << found.message;
    }
}

TEST(PfirDesigner, CompensationFlattensTheDroop) {
    // A wide passband on CicDec 8: the CIC alone droops by well over the ripple there.
    const gc::DdcSettings s = SettingsFor({gc::ModeSplitIQ, 8, 1}, 0);
    gc::PfirDesignGoal goal;
    goal.PassbandHz = 4.0e6; // of a 6.25 MHz band
    goal.StopbandHz = 5.0e6;
    goal.PassbandRippleDb = 0.1;
    goal.StopbandAttenuationDb = 70;
    const gc::PfirDesignResult on = gc::DesignPfir(s, 0, goal);
    ASSERT_EQ(on.status, PfirDesignStatus::Met) << on.message;
    goal.cicCompensation = false;
    goal.taps = on.length;
    const gc::PfirDesignResult off = gc::DesignPfir(s, 0, goal);
    ASSERT_EQ(off.status, PfirDesignStatus::Missed);
    EXPECT_NE(off.message.find("passband ripple is"), std::string::npos) << off.message;

    const Direct flat =
        MeasureDirectly(on.taps, s.SystemClock, 8, goal.PassbandHz, goal.StopbandHz);
    const Direct droop =
        MeasureDirectly(off.taps, s.SystemClock, 8, goal.PassbandHz, goal.StopbandHz);
    EXPECT_LE(flat.rippleDb, goal.PassbandRippleDb);
    EXPECT_GT(droop.rippleDb, 5 * goal.PassbandRippleDb);
}

TEST(PfirDesigner, GoalsThatAllowNoDesign) {
    const gc::DdcSettings s = SettingsFor({gc::ModeFullRate, 4, 1}, 0); // band 12.5 MHz
    struct Case {
        double pass, stop, ripple, atten;
        int taps;
        int channel;
    };
    const Case cases[] = {
        {2e6, 2e6, 0.1, 80, 0, 0},  {3e6, 2e6, 0.1, 80, 0, 0},    {0, 2e6, 0.1, 80, 0, 0},
        {-1e6, 2e6, 0.1, 80, 0, 0}, {2e6, 12.5e6, 0.1, 80, 0, 0}, {2e6, 13e6, 0.1, 80, 0, 0},
        {2e6, 4e6, 0, 80, 0, 0},    {2e6, 4e6, 0.1, -3, 0, 0},    {2e6, 4e6, NAN, 80, 0, 0},
        {2e6, 4e6, 0.1, 80, 48, 0}, {2e6, 4e6, 0.1, 80, 33, 0},   {2e6, 4e6, 0.1, 80, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pass << " " << c.stop << " " << c.ripple << " "
                                          << c.atten << " " << c.taps << " " << c.channel);
        gc::PfirDesignGoal goal;
        goal.PassbandHz = c.pass;
        goal.StopbandHz = c.stop;
        goal.PassbandRippleDb = c.ripple;
        goal.StopbandAttenuationDb = c.atten;
        goal.taps = c.taps;
        EXPECT_FALSE(gc::CheckDesignGoal(s, c.channel, goal).empty());
        const gc::PfirDesignResult r = gc::DesignPfir(s, c.channel, goal);
        EXPECT_EQ(r.status, PfirDesignStatus::BadGoal);
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.taps.empty());
    }
    gc::DdcSettings broken = s;
    broken.SystemClock = 0;
    EXPECT_EQ(gc::DesignPfir(broken, 0, {2e6, 4e6}).status, PfirDesignStatus::BadGoal);
}

// A worker whose result nobody waits for any more asks the designer to stop: the search ends
// at the step that hears it, with no taps, however far it still had to go.
TEST(PfirDesigner, AStopAskedHalfwayEndsTheSearch) {
    const gc::DdcSettings s = SettingsFor({gc::ModeSplitIQ, 16, 1}, 0); // 31 .. 512 taps
    for (const int stopAt : {1, 2, 5}) {
        SCOPED_TRACE(stopAt);
        gc::PfirDesignGoal goal;
        goal.PassbandHz = 1.0e6;
        goal.StopbandHz = 1.04e6; // some 500 taps: many steps
        goal.StopbandAttenuationDb = 70;
        int asked = 0;
        goal.stopped = [&asked, stopAt] { return ++asked >= stopAt; };
        const gc::PfirDesignResult r = gc::DesignPfir(s, 0, goal);
        EXPECT_EQ(r.status, PfirDesignStatus::Cancelled);
        EXPECT_TRUE(r.taps.empty());
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(asked, stopAt); // nothing more was designed once it answered true
    }
}

TEST(PfirDesigner, ResponsesOfADesignForTheDialog) {
    const gc::DdcSettings s = SettingsFor({gc::ModeFullRate, 4, 2}, 1);
    const gc::PfirDesignResult r = gc::DesignPfir(s, 1, {1.0e6, 2.5e6});
    ASSERT_TRUE(r.ok()) << r.message;
    const gc::DesignResponse q =
        gc::DesignedChannelResponse(std::span<const int16_t>(r.taps), s, 1, 1001);
    const gc::DesignResponse i = gc::DesignedChannelResponse(r.idealTaps, s, 1, 1001);
    ASSERT_EQ(q.freqHz.size(), 1001u);
    EXPECT_DOUBLE_EQ(q.freqHz.back(), 12.5e6);
    EXPECT_DOUBLE_EQ(q.response.cic[0], std::pow(4.0, 5));
    for (size_t k = 0; k < 1001; ++k) {
        EXPECT_NEAR(q.response.channel[k], q.response.cic[k] * q.response.pfir[k],
                    1e-12 * q.response.channel[k]);
        // Quantisation moves the response by no more than the taps' rounding can.
        EXPECT_NEAR(q.response.pfir[k], i.response.pfir[k], 0.5 * r.length);
    }
    // The figures of the ideal taps are those of the design before rounding.
    const gc::PfirDesignFigures f = gc::MeasureDesign(r.idealTaps, s, 1, {1.0e6, 2.5e6});
    EXPECT_DOUBLE_EQ(f.passbandRippleDb, r.idealFigures.passbandRippleDb);
    EXPECT_DOUBLE_EQ(f.stopbandAttenuationDb, r.idealFigures.stopbandAttenuationDb);
}

// Requirements near the limits, at a given length of either parity: wide transitions at short
// lengths (where the exchange stops far from its optimum), long filters near the capacity
// (where rounding weighs), with and without compensation. The designer's channel is as good as
// an independent minimax design of the same length, rounded the same way (attenuation within
// 0.3 dB as far as the requirement goes), and meets whenever that design meets.
struct OptimumCase {
    const char* name;
    Channel channel;
    int32_t clock;
    double passHz, stopHz, rippleDb, attenDb;
    bool compensation;
    int taps;
};

class PfirOptimumTable : public ::testing::TestWithParam<OptimumCase> {};

TEST_P(PfirOptimumTable, AsGoodAsAnIndependentMinimaxDesign) {
    const OptimumCase& c = GetParam();
    const int channel = 2;
    gc::DdcSettings s = SettingsFor(c.channel, channel);
    s.SystemClock = c.clock;
    gc::PfirDesignGoal goal;
    goal.PassbandHz = c.passHz;
    goal.StopbandHz = c.stopHz;
    goal.PassbandRippleDb = c.rippleDb;
    goal.StopbandAttenuationDb = c.attenDb;
    goal.cicCompensation = c.compensation;
    goal.taps = c.taps;
    const gc::PfirDesignResult r = gc::DesignPfir(s, channel, goal);
    ASSERT_EQ(r.length, c.taps) << r.message;
    ASSERT_EQ(r.taps.size(), static_cast<size_t>(c.taps)) << r.message;

    const std::vector<int16_t> other = IndependentDesign(s, channel, goal, c.taps);
    ASSERT_EQ(other.size(), r.taps.size());
    const Direct mine = MeasureDirectly(r.taps, c.clock, c.channel.cicDec, c.passHz, c.stopHz);
    const Direct theirs = MeasureDirectly(other, c.clock, c.channel.cicDec, c.passHz, c.stopHz);
    SCOPED_TRACE(::testing::Message()
                 << "designer " << mine.rippleDb << " dB, " << mine.attenuationDb
                 << " dB; independent " << theirs.rippleDb << " dB, " << theirs.attenuationDb
                 << " dB");
    // Far past the requirement, the figures are those of the rounding, which differs by a few
    // dB between designs equally good before it: they are compared up to the requirement.
    EXPECT_GE(std::min(mine.attenuationDb, c.attenDb + 0.3),
              std::min(theirs.attenuationDb, c.attenDb) - 0.3);
    const bool theyMeet = theirs.rippleDb <= c.rippleDb && theirs.attenuationDb >= c.attenDb;
    if (theyMeet) {
        EXPECT_EQ(r.status, PfirDesignStatus::Met) << r.message;
    } else {
        EXPECT_LE(mine.rippleDb, std::max(theirs.rippleDb, c.rippleDb) + 1e-3);
    }
    if (r.ok()) {
        EXPECT_LE(mine.rippleDb, c.rippleDb);
        EXPECT_GE(mine.attenuationDb, c.attenDb);
    }
}

const OptimumCase kOptimumCases[] = {
    // Full rate, 61.44 MHz, CicDec 34 (band 903.5 kHz), FirDec 1: lengths 31, 32, 63, 64; a
    // transition of most of the band, about 21 taps' worth by Kaiser's estimate.
    {"WideTransitionOdd",
     {gc::ModeFullRate, 34, 1},
     61440000,
     391006.5,
     885458.8,
     0.05,
     90,
     true,
     31},
    {"WideTransitionEven",
     {gc::ModeFullRate, 34, 1},
     61440000,
     391006.5,
     885458.8,
     0.05,
     90,
     true,
     32},
    {"WideTransitionLong",
     {gc::ModeFullRate, 34, 1},
     61440000,
     391006.5,
     885458.8,
     0.05,
     90,
     true,
     64},
    // SplitIQ, CicDec 16 (band 3.125 MHz), FirDec 1, without compensation.
    {"WideNoCompensationOdd",
     {gc::ModeSplitIQ, 16, 1},
     100000000,
     0.3e6,
     2.5e6,
     0.1,
     80,
     false,
     31},
    {"WideNoCompensationEven",
     {gc::ModeSplitIQ, 16, 1},
     100000000,
     0.3e6,
     2.5e6,
     0.1,
     80,
     false,
     32},
    // SplitIQ, 100 MHz, CicDec 55 (band 909 kHz), FirDec 6: lengths up to 383 and 384; the
    // unrounded design is far beyond 90 dB and rounding decides.
    {"RoundingBoundOdd", {gc::ModeSplitIQ, 55, 6}, 100000000, 61806, 90212.2, 0.2, 90, true, 383},
    {"RoundingBoundEven", {gc::ModeSplitIQ, 55, 6}, 100000000, 61806, 90212.2, 0.2, 90, true, 384},
    // The longest filters: SplitIQ, CicDec 16, FirDec 1, up to 511 and 512 taps.
    {"CapacityOdd", {gc::ModeSplitIQ, 16, 1}, 100000000, 1.0e6, 1.04e6, 0.1, 70, true, 511},
    {"CapacityEven", {gc::ModeSplitIQ, 16, 1}, 100000000, 1.0e6, 1.04e6, 0.1, 70, true, 512},
    {"CapacityNoCompensation",
     {gc::ModeSplitIQ, 16, 1},
     100000000,
     0.5e6,
     0.56e6,
     0.1,
     80,
     false,
     512},
    // Full rate, CicDec 4 (band 12.5 MHz), FirDec 2: a wide transition at 63 and 64 taps.
    {"FullRateWideOdd", {gc::ModeFullRate, 4, 2}, 100000000, 1.0e6, 8.0e6, 0.1, 80, true, 63},
    {"FullRateWideEven", {gc::ModeFullRate, 4, 2}, 100000000, 1.0e6, 8.0e6, 0.1, 80, true, 64},
};

INSTANTIATE_TEST_SUITE_P(NearTheLimits, PfirOptimumTable, ::testing::ValuesIn(kOptimumCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
