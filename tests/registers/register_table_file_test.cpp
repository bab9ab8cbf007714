/*
 * Tests the register table text file. Writing turns a RegisterFieldStore into CRLF lines, each a
 * name padded to a column followed by one value or four per-channel values. Reading parses such
 * lines back into a store, and ApplyTableToSettings turns the clock and frequency floats into
 * saturated DdcSettings integers. ReadToolTable fills a ComparisonFieldStore by line position
 * rather than by name. Each test writes into the fixture's temporary folder. The read cases preset
 * sentinel values and check which ones a line replaced.
 */
#include "registers/RegisterTableFile.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

class TableFileTest : public ::testing::Test {
  protected:
    // Puts `bytes` into the fixture's temporary folder under `name` and returns the full path,
    // ready for ReadRegisterTable or ReadToolTable.
    fs::path Write(const std::string& bytes, const char* name = "in.tbl") {
        return folder_.WriteFile(name, bytes);
    }
    // Declared before dir_ on purpose: members initialise in declaration order, and dir_ reads
    // folder_'s path.
    const TempFolder folder_{"gc_tbl"};
    const fs::path dir_ = folder_.path();
};

// Compares object representations, padding included, so it is only meaningful between stores whose
// bytes were all set the same way, such as two built from ZeroFieldStore or one copied from the
// other.
bool SameBytes(const RegisterFieldStore& a, const RegisterFieldStore& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The line of `text` that starts with `prefix`, with its CR LF.
std::string LineOf(const std::string& text, const std::string& prefix) {
    // Takes the last line with the prefix, or the first line if no later one matches. For "a
    // 1\r\nb 2\r\n" and "b", at becomes 5 and the result is "b 2\r\n".
    size_t at = text.rfind("\n" + prefix);
    at = at == std::string::npos ? 0 : at + 1;
    if (text.compare(at, prefix.size(), prefix) != 0) return "";
    // If the line has no '\n', find gives npos, the length wraps, and substr runs to the end of
    // the text.
    return text.substr(at, text.find('\n', at) + 1 - at);
}

TEST_F(TableFileTest, WritesTheDocumentedLines) {
    RegisterFieldStore store;
    store.freq = {-10.0f, -8.0f, -18.0f, -23.0f};
    store.gen_timer = 65535;
    store.sumtap = {-5, 0, 2147483647, -2147483647 - 1};
    store.ch[2].acc_dly0 = 3;
    store.fck = 61.44f;
    const fs::path p = dir_ / "exper.tbl";
    ASSERT_TRUE(WriteRegisterTable(p, store));
    const std::string text = ReadWholeFile(p);

    // rfind starting at 0 is a starts-with test: the file must open with exactly these two lines.
    EXPECT_EQ(text.rfind("ck_loss_status         -1\r\nen_ck_loss             1\r\n", 0), 0u);
    // The trailing blank in "freq " keeps lines such as freq_sync from matching; reals print with
    // six decimals.
    EXPECT_EQ(LineOf(text, "freq "), "freq                     -10.000000  -8.000000   "
                                     "-18.000000  -23.000000  \r\n");
    // The blank after the name keeps gen_timer_test from matching.
    EXPECT_EQ(LineOf(text, "gen_timer "), "gen_timer              65535\r\n");
    // A value wider than its column keeps a blank before the next one.
    EXPECT_EQ(LineOf(text, "sumtap"), "sumtap                   -5      0       2147483647 "
                                      "-2147483648 \r\n");
    // Only channel C was set, so A, B and D print 0 in their columns.
    EXPECT_EQ(LineOf(text, "acc_dly0"), "acc_dly0                 0       0       3       0       "
                                        "\r\n");
    // 61.44f has no exact float; six decimals show the nearest float, 61.439999.
    EXPECT_EQ(LineOf(text, "fck"), "fck                    61.439999\r\n");
    // Written as -1 even though the test never sets it.
    EXPECT_EQ(LineOf(text, "rcv_cksum"), "rcv_cksum              -1\r\n");
    // Counts CR LF pairs, one per written line.
    size_t lines = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        lines += text[i] == '\r' && text[i + 1] == '\n';
    EXPECT_EQ(lines, 242u);
    // The first '\n' must follow a '\r', so the line ends are not bare LF.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);

    // A missing parent folder makes the write fail.
    EXPECT_FALSE(WriteRegisterTable(dir_ / "no" / "exper.tbl", store));
}

// Every row and channel holds its own value; writing and reading back restores all of them.
TEST_F(TableFileTest, RoundTripOfEveryRow) {
    RegisterFieldStore written;
    const FieldTable table = RegisterFieldTable();
    for (size_t r = 0; r < table.size(); ++r) {
        for (int c = 0; c < FieldChannelCount(table[r]); ++c) {
            // Every row and channel gets its own number: row 5, channel 2 gives 22.
            const int v = static_cast<int>(r * 4) + c;
            // Reals get v * -0.25, a quarter step exact in binary, so 22 becomes -5.5 and compares
            // equal after the text round trip.
            if (table[r].type == FieldReal32)
                WriteFieldReal(written, table[r], c, v * -0.25);
            else
                WriteFieldInt(written, table[r], c, table[r].type == FieldUnsigned16 ? v : -v);
        }
    }
    const fs::path p = dir_ / "exper.tbl";
    ASSERT_TRUE(WriteRegisterTable(p, written));
    RegisterFieldStore read = ZeroFieldStore();
    ASSERT_TRUE(ReadRegisterTable(p, read));
    for (size_t r = 0; r < table.size(); ++r)
        for (int c = 0; c < FieldChannelCount(table[r]); ++c)
            EXPECT_EQ(ReadFieldReal(read, table[r], c), ReadFieldReal(written, table[r], c))
                << table[r].name << " channel " << c;
    // Formatting the store that was read back must reproduce the file byte for byte.
    EXPECT_EQ(FormatFieldTable(table, read), ReadWholeFile(p));
}

TEST_F(TableFileTest, ClockAndFrequenciesComeBackThroughTheFloats) {
    RegisterFieldStore store;
    store.fck = 61440000 / 1e6f; // what the computation leaves for SystemClock 61440000
    store.freq = {-10.0f, -18.5f, 3.0f, -23.4567f};
    store.cic_dec = {4, 5, 6, 7};
    store.fir_dec = {2, 1, 8, 3};
    store.gain = {1.5f, 127.9f, -2.0f, 0.0f};
    const fs::path p = dir_ / "exper.tbl";
    ASSERT_TRUE(WriteRegisterTable(p, store));
    RegisterFieldStore read;
    ASSERT_TRUE(ReadRegisterTable(p, read));
    DdcSettings s;
    ApplyTableToSettings(read, s);
    // Reference values from an exact-fraction Python script: the float 61.44f is
    // 61.439998626708984..., printed 61.439999 and read back as the same float; x 1e6 truncates
    // to 61439998. A float product would round to 61440000 (and -23456700 below).
    EXPECT_EQ(s.SystemClock, 61439998);
    // FreqNCO is the frequency negated and scaled by 1e6, truncated: 3.0f gives -3000000, and
    // -23.4567f gives 23456699.
    EXPECT_EQ(s.FreqNCO, (IntPerChannel{10000000, 18500000, -3000000, 23456699}));
    EXPECT_EQ(s.CicDec, (IntPerChannel{4, 5, 6, 7}));
    EXPECT_EQ(s.FirDec, (IntPerChannel{2, 1, 8, 3}));
    // Gains pass through unchanged; 127.9f is exactly at the cap.
    EXPECT_EQ(s.Gain, (RealPerChannel{1.5f, 127.9f, -2.0f, 0.0f}));
}

TEST_F(TableFileTest, HostileValuesDoNotOverflowTheSettings) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Each case gives fck and every freq one value, with the expected clock and channel D NCO.
    struct Case {
        float fck, freq;
        int32_t clock, freqNco;
    } cases[] = {
        {kInf, -kInf, INT32_MAX, INT32_MAX},       {-kInf, kInf, INT32_MIN, INT32_MIN},
        {std::nanf(""), std::nanf(""), 0, 0},      {3e38f, -3e38f, INT32_MAX, INT32_MAX},
        {2147.5f, -2147.5f, INT32_MAX, INT32_MAX}, // 2147500000 is past 2^31 - 1
        {-2147.5f, 2147.5f, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        RegisterFieldStore store;
        store.fck = c.fck;
        store.freq.fill(c.freq);
        DdcSettings s;
        ApplyTableToSettings(store, s);
        EXPECT_EQ(s.SystemClock, c.clock) << c.fck;
        // All four channels hold the same frequency, so checking D is enough.
        EXPECT_EQ(s.FreqNCO[3], c.freqNco) << c.freq;
    }
}

TEST_F(TableFileTest, ReadingLines) {
    using Check = std::function<void(const RegisterFieldStore&)>;
    // 79 characters is the piece size the reader uses for a line.
    const std::string longName(79, 'x');
    struct Case {
        const char* what;
        std::string file;
        Check check;
    } cases[] = {
        {"gen_timer_test is not gen_timer", "gen_timer_test 3\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.gen_timer_test, 3);
             // The sentinel 9 survives: only the exact name gen_timer_test matched.
             EXPECT_EQ(s.gen_timer, 9);
         }},
        {"acc_dly0 is not acc_dly", "acc_dly0 1 2 3 4\r\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.ch[3].acc_dly0, 4);
             EXPECT_EQ(s.ch[0].acc_dly, 9);
         }},
        {"hex in a single row", "gen_timer 0x4\n",
         [](const RegisterFieldStore& s) { EXPECT_EQ(s.gen_timer, 4); }},
        {"upper-case hex prefix", "gen_timer\t0X1f\n",
         [](const RegisterFieldStore& s) { EXPECT_EQ(s.gen_timer, 31); }},
        {"no hex per channel: A reads 0 and the scan stops", "acc_dly 0x10 5 6 7\n",
         [](const RegisterFieldStore& s) {
             // "0x10" per channel yields 0 for A and ends the line, so B to D keep 9.
             EXPECT_EQ(s.ch[0].acc_dly, 0);
             EXPECT_EQ(s.ch[1].acc_dly, 9);
             EXPECT_EQ(s.ch[3].acc_dly, 9);
         }},
        {"short per-channel line keeps C and D", "acc_dly 1 2\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.ch[1].acc_dly, 2);
             // Missing channel values leave the old ones.
             EXPECT_EQ(s.ch[2].acc_dly, 9);
         }},
        {"per-channel reals, CIC block and array shapes",
         "gain 1.5 2 -3 4.25 99\ncic_shift 1 2 3 4\nncoefs 5 6 7 8\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.gain, (PerChannel<float>{1.5f, 2.0f, -3.0f, 4.25f}));
             EXPECT_EQ(s.cic[3].cic_shift, 4);
             EXPECT_EQ(s.ncoefs[1], 6);
         }},
        {"signed 16-bit fields keep the low 16 bits",
         "ck_loss_status 65535\nchip_rev -1\npage 70000\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.ck_loss_status, -1);
             EXPECT_EQ(s.chip_rev, -1);
             // The value is wrapped to 16 bits: 70000 - 65536 = 4464, and 65535 reads as -1.
             EXPECT_EQ(s.page, 4464); // 70000 - 65536
         }},
        {"numbers beyond 32 bits saturate",
         "gen_timer 99999999999\nsumtap 99999999999 -99999999999 -0x5 1\n"
         "rinf_diag 0x123456789\n",
         [](const RegisterFieldStore& s) {
             // Unsigned 16-bit fields clamp at 0xFFFF, signed 32-bit ones at INT32_MAX and
             // INT32_MIN.
             EXPECT_EQ(s.gen_timer, 0xFFFF);
             EXPECT_EQ(s.sumtap, (PerChannel<int32_t>{INT32_MAX, INT32_MIN, 0, 0}));
             EXPECT_EQ(s.rinf_diag, 0xFFFF);
         }},
        {"huge, inf and nan reals", "fck 1e99\nfreq 1e39 -1e39 nan inf\n",
         [](const RegisterFieldStore& s) {
             EXPECT_TRUE(std::isinf(s.fck));
             EXPECT_TRUE(std::isinf(s.freq[0]) && s.freq[0] > 0);
             EXPECT_TRUE(std::isinf(s.freq[1]) && s.freq[1] < 0);
             EXPECT_EQ(s.freq[2], 9.0f); // "nan" is no decimal number: C and D keep theirs
         }},
        {"names must match exactly at the line start",
         " gen_timer 1\nGEN_TIMER 2\ngen_timerX 3\ngen_time 4\n\n#\n",
         [](const RegisterFieldStore& s) { EXPECT_EQ(s.gen_timer, 9); }},
        {"a name without a value reads 0", "gen_timer\n",
         [](const RegisterFieldStore& s) { EXPECT_EQ(s.gen_timer, 0); }},
        {"binary bytes and a NUL inside a line",
         std::string("\x01\xff\xfe\x80garbage\n\0\0\n", 15) + std::string("gen_timer 5\0 7\n", 15),
         [](const RegisterFieldStore& s) { EXPECT_EQ(s.gen_timer, 5); }},
        {"a long line is read in pieces of 79 characters",
         "gen_timer" + std::string(75, ' ') + "7\n" + longName + "rinf_diag 6\n",
         [](const RegisterFieldStore& s) {
             EXPECT_EQ(s.gen_timer, 0); // the 7 is in the second piece, which names nothing
             EXPECT_EQ(s.rinf_diag, 6); // the piece after 79 x's is a line of its own
         }},
    };
    // Each case starts from a fresh store with sentinels of 9 in gen_timer, every acc_dly and
    // every freq. A check that finds 9 proves no line wrote there.
    for (const Case& c : cases) {
        RegisterFieldStore store;
        store.gen_timer = 9;
        for (ChannelRecord& ch : store.ch)
            ch.acc_dly = 9;
        store.freq.fill(9.0f);
        // Garbage, short lines and unknown names never make the read fail; they only leave fields
        // alone.
        ASSERT_TRUE(ReadRegisterTable(Write(c.file), store)) << c.what;
        SCOPED_TRACE(c.what);
        c.check(store);
    }
}

// Tables whose per-channel values are wider than their columns (found by fuzz_register_table:
// "%-8d" ran an eight-digit sumtap into the next channel's value, so a written table read back
// one channel short and another wrong).
TEST_F(TableFileTest, WideValuesReadBackAfterAWrite) {
    struct Case {
        const char* fixture;
        void (*check)(const RegisterFieldStore&);
    } cases[] = {
        {"registers/wide_values.tbl",
         [](const RegisterFieldStore& s) {
             // Eight-digit values fill a whole column, so only the separating blank keeps them
             // apart.
             EXPECT_EQ(s.sumtap, (PerChannel<int32_t>{16776704, -10000000, 12345678, 1}));
             EXPECT_EQ(s.gain, (PerChannel<float>{100000.5f, 1.0f, 2.0f, 3.0f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        RegisterFieldStore read = ZeroFieldStore();
        ASSERT_TRUE(ReadRegisterTable(fs::path(GC_TEST_DATA) / c.fixture, read));
        c.check(read);
        // Writing what was read and reading it again must give the same values and identical
        // bytes. Both stores start from ZeroFieldStore.
        ASSERT_TRUE(WriteRegisterTable(dir_ / "again.tbl", read));
        RegisterFieldStore back = ZeroFieldStore();
        ASSERT_TRUE(ReadRegisterTable(dir_ / "again.tbl", back));
        c.check(back);
        EXPECT_TRUE(SameBytes(back, read));
    }
}

TEST_F(TableFileTest, EmptyOrMissingFileLeavesTheStore) {
    RegisterFieldStore store;
    store.gen_timer = 12;
    const RegisterFieldStore before = store;
    // An empty file counts as success and changes nothing.
    EXPECT_TRUE(ReadRegisterTable(Write(""), store));
    EXPECT_TRUE(SameBytes(store, before));
    // A missing path or a directory fails, and the store stays as it was.
    EXPECT_FALSE(ReadRegisterTable(dir_ / "absent.tbl", store));
    EXPECT_FALSE(ReadRegisterTable(dir_, store));
    EXPECT_TRUE(SameBytes(store, before));
    ComparisonFieldStore tool = ZeroFieldStore();
    // The tool reader also fails on a missing file and leaves its store zeroed.
    EXPECT_FALSE(ReadToolTable(dir_ / "absent.tbl", tool));
    EXPECT_TRUE(SameBytes(tool, ZeroFieldStore()));
}

TEST_F(TableFileTest, ToolTableLinesBelongToRowsByPosition) {
    const std::string line = "pwr_mtr_on               1       0       1       1       \n";
    struct Case {
        int blankLines;
        uint16_t expected;
    } cases[] = {{98, 1}, {97, 0}, {99, 0}};
    for (const Case& c : cases) {
        ComparisonFieldStore tool = ZeroFieldStore();
        ASSERT_TRUE(ReadToolTable(Write(std::string(c.blankLines, '\n') + line), tool));
        EXPECT_EQ(tool.ch[0].pwr_mtr_on, c.expected) << c.blankLines;
        EXPECT_EQ(tool.ch[3].pwr_mtr_on, c.expected) << c.blankLines;
    }

    // A table in the tool's own names and order reads back whole; a 251st line has no row.
    ComparisonFieldStore written = ZeroFieldStore();
    const FieldTable table = ComparisonFieldTable();
    ASSERT_EQ(table.size(), 250u);
    for (size_t r = 0; r < table.size(); ++r)
        for (int c = 0; c < FieldChannelCount(table[r]); ++c)
            WriteFieldInt(written, table[r], c, static_cast<int>(r) + 10 * c + 1);
    std::string text = FormatFieldTable(table, written);
    ASSERT_EQ(LineOf(text, "sumtap"),
              "sumtap                   250     260     270     280     \r\n");
    text += "sumtap 1 2 3 4\r\ngen_timer 1\r\n";
    ComparisonFieldStore tool = ZeroFieldStore();
    ASSERT_TRUE(ReadToolTable(Write(text), tool));
    EXPECT_TRUE(SameBytes(tool, written));
    // pwr_mtr_on is row 98, so channel C holds 98 + 20 + 1.
    EXPECT_EQ(tool.ch[2].pwr_mtr_on, 99 + 20);
    // sync_mode is row 213, a single value: 213 + 1.
    EXPECT_EQ(tool.sync_mode, 214);
}

} // namespace
