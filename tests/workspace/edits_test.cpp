// `gc5016cli set`'s assignments as edits, and the rules they are applied with, without the
// command line around them.
#include "workspace/Edits.h"

#include "registers/SyncSources.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// Each case gives the text, the channel passed to the parser, and the key, value and step the edit
// must carry. Letter sets add one bit per channel: "ACD" is 1 + 4 + 8 = 13 and "bd" is 2 + 8 = 10.
// Key and value spellings may differ in case, hyphen, underscore and blanks. The three sync keys
// share one EditKey but expect steps 0, 10 and -1, so the key name decides the step.
TEST(ParseEditAssignment, ReadsEachKindOfValue) {
    const std::string path = "some/folder/x.taps";
    const struct {
        const char* text;
        int channel;
        EditKey key;
        std::optional<double> value;
        int step;
    } cases[] = {
        {"clock=100000000", -1, EditKey::Clock, 1e8, 0},
        {"nco=-2147483648", 3, EditKey::Nco, -2147483648.0, 0},
        {"phase=1.234567", 2, EditKey::Phase, 1.234567, 0},
        {"gain=+.5e1", -1, EditKey::Gain, 5.0, 0},
        {"Overall_Gain=3", -1, EditKey::OverallGain, 3.0, 0},
        {"scale-fir=0.123456", -1, EditKey::ScaleFir, 0.123456, 0},
        {"mode=Full rate", -1, EditKey::Mode, 0.0, 0},
        {"mode=splitiq", -1, EditKey::Mode, 1.0, 0},
        {"mode=double-rate", -1, EditKey::Mode, 2.0, 0},
        {"mode=2", -1, EditKey::Mode, 2.0, 0},
        {"enable=ACD", -1, EditKey::Enables, 13.0, 0},
        {"enable=bd", -1, EditKey::Enables, 10.0, 0},
        {"enable=-", -1, EditKey::Enables, 0.0, 0},
        {"enable=15", -1, EditKey::Enables, 15.0, 0},
        {"channel=c", -1, EditKey::Channel, 2.0, 0},
        {"cic=7", 1, EditKey::Cic, 7.0, 0},
        {"cic-step=-3", 1, EditKey::CicStep, std::nullopt, -3},
        {"fir=8", -1, EditKey::FirDec, 8.0, 0},
        {"tdm=on", -1, EditKey::Tdm, 1.0, 0},
        {"obkatka=No", -1, EditKey::Obkatka, 0.0, 0},
        {"FREQ_SYNC=one_shot", 1, EditKey::SyncSource, 4.0, 0},
        {"sck-sync=7", -1, EditKey::SyncSource, 7.0, 10},
        {"sob-sync=On (always)", -1, EditKey::SyncSource, 6.0, -1},
        {"sync-preset=SIA", -1, EditKey::SyncPreset, static_cast<double>(SyncSIA), 0},
        {"apply-to-all", 2, EditKey::ApplyToAll, std::nullopt, 0},
    };
    // SCOPED_TRACE puts the assignment text on every failure inside this loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const EditParse p = ParseEditAssignment(c.text, c.channel);
        // ASSERT_TRUE returns from the whole test body, so one unparsed case also skips every case
        // after it.
        ASSERT_TRUE(p.edit) << p.error;
        EXPECT_EQ(p.edit->key, c.key);
        EXPECT_EQ(p.edit->channel, c.channel);
        // The optional<double> is compared exactly, so the parsed value must be the same double as
        // the literal in the table.
        EXPECT_EQ(p.edit->value, c.value);
        EXPECT_EQ(p.edit->step, c.step);
    }
    // The file key is checked on its own because its result is in text, not value; the path comes
    // back verbatim, slashes included.
    const EditParse file = ParseEditAssignment("file=" + path, 1);
    ASSERT_TRUE(file.edit);
    EXPECT_EQ(file.edit->key, EditKey::File);
    EXPECT_EQ(file.edit->text, path);
    // Every key the usage lists is one the parser takes.
    for (const std::string& key : EditKeyNames()) {
        SCOPED_TRACE(key);
        const EditParse p = ParseEditAssignment(key + "=1", -1);
        EXPECT_EQ(p.error.find("unknown key"), std::string::npos);
    }
}

// Each case must give no edit and an error holding the quoted fragment. inf and hex are refused as
// numbers, nco refuses a fraction, and 2147483648 is one past the largest 32-bit signed value.
TEST(ParseEditAssignment, RefusesWhatNoControlTakes) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"colour=red", "unknown key 'colour'"},
        {"gain=1.5.2", "'1.5.2' for gain"},
        {"gain=inf", "'inf' for gain"},
        {"gain=", "'' for gain"},
        {"phase=0x10", "'0x10' for phase"},
        {"nco=1.5", "'1.5' for nco"},
        {"clock=2147483648", "'2147483648' for clock"},
        {"mode=triple", "'triple' for mode"},
        {"channel=AB", "'AB' for channel"},
        {"enable=E", "'E' for enable"},
        {"tdm=2", "'2' for tdm"},
        {"freq-sync=SIC", "'SIC' for freq-sync"},
        {"sync-preset=TC", "'TC' for sync-preset"},
        {"file=", "file= needs"},
        {"gain", "needs a value"},
        {"apply-to-all=x", "takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const EditParse p = ParseEditAssignment(c.text, -1);
        EXPECT_FALSE(p.edit);
        EXPECT_NE(p.error.find(c.says), std::string::npos) << p.error;
        // Refusal messages must fit on one line.
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

// A working folder with FILTERS/sym64.taps named by every channel, CIC 4 x PFIR 2 in Full rate,
// channel A selected.
class SetRulesTest : public ::testing::Test {
  protected:
    // Every channel starts with CIC 4 and PFIR 2 and names the same 64-tap file, so one edit to
    // one channel shows up against three untouched ones.
    void SetUp() override {
        fs::create_directory(dir_ / "FILTERS");
        ASSERT_TRUE(WriteWholeFile(dir_ / "FILTERS" / "sym64.taps", SymmetricTapsText(64, 100, 1)));
        ws_.workDir = dir_;
        DdcSettings& s = ws_.settings;
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym64.taps");
        SetInputMode(s, ModeFullRate, ModeFullRate);
    }
    // A parse failure is reported here and returns a default EditOutcome, so the calling test goes
    // on with its later checks.
    EditOutcome Set(const std::string& assignment, int channel = -1) {
        const EditParse p = ParseEditAssignment(assignment, channel);
        EXPECT_TRUE(p.edit) << assignment << ": " << p.error;
        return p.edit ? ApplyEdit(ws_, *p.edit) : EditOutcome{};
    }

    // folder_ is declared before dir_, so it is built first and dir_ can take its path.
    const TempFolder folder_{"gc_edits"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
};

// An addressed edit leaves the selection alone; channel= moves it, and unaddressed edits follow.
TEST_F(SetRulesTest, AddressingAndTheSelectedChannel) {
    // The reference shows the effect of each Set without copying the settings.
    const DdcSettings& s = ws_.settings;
    Set("gain=200", 2);
    // 200 is out of range and ends up stored as 127.9 in channel C.
    EXPECT_EQ(s.Gain[2], 127.9f);
    EXPECT_EQ(s.CurrentChannel, 0);
    Set("channel=D");
    EXPECT_EQ(s.CurrentChannel, 3);
    Set("phase=1.234567");
    EXPECT_EQ(s.PhaseNCO[3], 1.234567f); // the float of the text, not a shown rounding
    EXPECT_EQ(s.PhaseNCO[0], 0.0f);
    // The addressed channel is apply-to-all's source; the selection stays on D.
    Set("nco=12345", 1);
    // Addressed to B, apply-to-all copies B to every channel: the NCO of 12345 everywhere, and
    // Gain[3] taking B's 1.0 shows that gain is copied as well.
    Set("apply-to-all", 1);
    EXPECT_EQ(s.FreqNCO, (IntPerChannel{12345, 12345, 12345, 12345}));
    EXPECT_EQ(s.Gain[3], 1.0f);
    EXPECT_EQ(s.CurrentChannel, 3);
    // Double rate: typed CIC decimations go down to the step of 2.
    Set("mode=DoubleRate");
    // In Double rate, 7 goes down to 6, the nearest step of 2 below it.
    Set("cic=7", 0);
    EXPECT_EQ(s.CicDec[0], 6);
}

// A refused edit changes nothing; a name of 127 bytes is kept whole, one of 128 refused.
TEST_F(SetRulesTest, RefusalsChangeNothing) {
    const DdcSettings& s = ws_.settings;
    ws_.moduleType = 1; // two modes, ADC inputs 0..3
    EXPECT_EQ(Set("mode=DoubleRate").refusal, EditRefusal::ModeNotOffered);
    EXPECT_EQ(s.ModeOfInput, ModeFullRate);
    // Module type 1 accepts input 3, which sets up the value that the later refusal must leave in
    // place.
    EXPECT_EQ(Set("adc=3", 1).refusal, EditRefusal::None);
    ws_.moduleType = 0; // ADC inputs 0..1
    // After the switch to module type 0, input 2 is out of range, and InpADC[1] keeps the 3 set
    // above.
    EXPECT_EQ(Set("adc=2", 1).refusal, EditRefusal::OutOfRange);
    EXPECT_EQ(s.InpADC[1], 3);
    // Channels run 0 to 3, so 4 is refused.
    EXPECT_EQ(Set("channel=4").refusal, EditRefusal::OutOfRange);
    EXPECT_EQ(Set("fir=9").refusal, EditRefusal::OutOfRange);
    EXPECT_EQ(s.FirDec[0], 2);

    // 122 bytes of 'x' plus ".taps" is 127 bytes, the longest name kept.
    const std::string name127 = std::string(122, 'x') + ".taps";
    ASSERT_TRUE(WriteWholeFile(dir_ / "FILTERS" / name127, SymmetricTapsText(32, 100, 1)));
    const EditOutcome kept = Set("file=" + (dir_ / "FILTERS" / name127).string(), 2);
    EXPECT_EQ(kept.refusal, EditRefusal::None);
    EXPECT_TRUE(kept.coefficientErrors.empty());
    // A full path is passed, but only the file name is stored.
    EXPECT_EQ(s.PfirFileName(2), name127);
    // The 32 taps replace the 64 loaded at set-up, so the file was read and not only named.
    EXPECT_EQ(ws_.filters[2].FileTapCount, 32);
    // The "y" prefix makes the name 128 bytes, one more than the limit.
    const EditOutcome refused = Set("file=" + (dir_ / "FILTERS" / ("y" + name127)).string(), 2);
    EXPECT_EQ(refused.refusal, EditRefusal::FileNameTooLong);
    EXPECT_EQ(s.PfirFileName(2), name127);
}

} // namespace
