// The program file reader and the field-by-field comparison on register lists and field stores
// made in the test; the four kinds of file on disk are tested in workspace/diff_sides_test.cpp.
#include "chipfiles/FieldDiff.h"

#include "chipfiles/ProgramFile.h"
#include "registers/RegisterFieldTable.h"
#include "registers/RegisterImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace gc;

namespace {

// A built image whose coefficient pages hold recognisable taps.
std::unique_ptr<RegisterImage> SampleImage(const RegisterFieldStore& store) {
    PfirPages pages;
    for (size_t c = 0; c < 4; ++c)
        for (size_t i = 0; i < 16; ++i)
            for (size_t j = 0; j < 16; ++j)
                pages.memory[c][i][j] = static_cast<uint16_t>(c * 1000 + i * 16 + j);
    auto image = std::make_unique<RegisterImage>();
    BuildRegisterImage(*image, store, pages, CoefficientEmission{});
    return image;
}

// The image with the word at (page, reg) replaced.
std::unique_ptr<RegisterImage> WithWord(const RegisterImage& image, int page, int reg,
                                        uint16_t value) {
    auto copy = std::make_unique<RegisterImage>(image);
    for (int i = 0; i < copy->count(); ++i) {
        const RegisterImageEntry e = copy->entry(i);
        if (EntryPage(e) == page && EntryRegister(e) == reg)
            copy->setEntry(i, PackImageEntry(EntryPage(e), EntryRegister(e), value));
    }
    return copy;
}

uint16_t WordOf(const RegisterImage& image, int page, int reg) {
    for (RegisterImageEntry e : image.entries())
        if (EntryPage(e) == page && EntryRegister(e) == reg) return EntryValue(e);
    ADD_FAILURE() << "no word at " << page << "/" << reg;
    return 0;
}

TableCoverage AllRows() {
    TableCoverage all;
    all.fill(0x0F);
    return all;
}

TEST(ProgramFileReader, ReadsBackWhatTheWriterWrote) {
    const auto image = SampleImage(RegisterFieldStore{});
    const std::string text = FormatProgramFile(*image, DdcSettings{}, 2, 0xF);
    // The same file with LF line ends, as an editor on another system may leave it.
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    for (const std::string& t : {text, lf, text + "\r\n\r\n"}) {
        RegisterImage back;
        const ProgramFileRead r = ParseProgramFile(t, back);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(back.count(), kBuiltImageEntries);
        for (int i = 0; i < back.count(); ++i)
            ASSERT_EQ(back.entry(i), image->entry(i)) << i;
    }
}

TEST(ProgramFileReader, RefusesWhatIsOffItsFormat) {
    const std::string head = "*** ProgFile DDC GC5016 for Lorvane ***\r\nClock= 1\r\n";
    const std::string list = "Page    Reg    Value \r\n";
    std::string tooMany = head + list;
    for (int i = 0; i <= kRegisterImageCapacity; ++i)
        tooMany += "0x1     0x10   0x1   \r\n";
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "line 1: empty file"},
        {"*** LabFile DDC GC5016 for Lorvane ***\r\n", "line 1: not a program file"},
        {head, "line 2: no register list header"},
        {head + "garbage\r\n" + list, "line 3: expected a summary line"},
        {head + list + "0x0     0x1\r\n", "line 4: expected \"0xPP 0xRR 0xVVVV\""},
        {head + list + "0x0     0x1    0x10000\r\n", "line 4: expected"},
        {head + list + "0x100   0x1    0x0\r\n", "line 4: expected"},
        {head + list + "0x0     0x1    0x5 junk\r\n", "line 4: expected"},
        {head + list + std::string("0x0 0x1 0x5\0\r\n", 14), "line 4: expected"},
        {head + list + "0x0 0x1 0x5\r\n\r\n0x0 0x1 0x5\r\n", "line 6: text after a blank line"},
        {tooMany, "line 4100: more than 4096 register writes"},
    };
    for (const auto& c : cases) {
        RegisterImage image;
        image.append(1, 2, 3);
        const ProgramFileRead r = ParseProgramFile(c.text, image);
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
        EXPECT_EQ(image.count(), 0);
    }
}

// Every place the layout names holds exactly the bits the builder packs its field into, and a
// field as wide as its place comes back whole.
TEST(ImageFieldPlaces, GiveBackWhatTheBuilderPacked) {
    const auto places = ImageFieldPlaces();
    EXPECT_GT(places.size(), 400u);
    for (const ImageFieldPlace& p : places) {
        RegisterFieldStore store = ZeroFieldStore();
        const uint16_t ones = static_cast<uint16_t>((1u << p.width) - 1u);
        std::memcpy(reinterpret_cast<unsigned char*>(&store) + p.storeOffset, &ones, 2);
        RegisterImage image;
        BuildRegisterImage(image, store, PfirPages{}, CoefficientEmission{});
        const uint16_t word = WordOf(image, p.page, p.reg);
        EXPECT_EQ(word, ones << p.lowBit)
            << int{p.page} << "/" << int{p.reg} << " bit " << int{p.lowBit};
        EXPECT_EQ(FieldBits(p, word), ones);
    }
}

struct ImageCase {
    const char* what;
    int page, reg;
    uint16_t value;
    const char* text; // FormatDiffText of the single difference
};

class ImageDiffTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageDiffTest, ReportsExactlyTheChangedWord) {
    const ImageCase& c = GetParam();
    const auto a = SampleImage(RegisterFieldStore{});
    const auto b = WithWord(*a, c.page, c.reg, c.value);
    const FieldDiffResult r = CompareFieldSets(*FieldSetFromImage(*a), *FieldSetFromImage(*b));
    EXPECT_EQ(FormatDiffText(r.differences, false), c.text);
    EXPECT_EQ(r.oneSidedFields + r.oneSidedPageWords + r.oneSidedRegisters, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ImageDiffTest,
    ::testing::Values(
        ImageCase{"nco of channel B", 0x80, 0x1A, 0x1234,
                  "channel B: freq_lsb = 0 \u2192 4660 (page 0x80, register 0x1a, bits 0..15)\n"},
        ImageCase{"one bit among several fields", 0x00, 0x01, 0x0008 | 4,
                  "chip: soB_sync = 0 \u2192 4 (page 0x00, register 0x01, bits 0..2)\n"},
        ImageCase{"a coefficient of channel C", 0x40, 0x1C, 1240,
                  "coefficients of channel C: 1 of 256 taps differ (first at tap 12: 2012 "
                  "\u2192 1240)\n"},
        ImageCase{"a negative tap", 0x40, 0x1C, 0xFFFF,
                  "coefficients of channel C: 1 of 256 taps differ (first at tap 12: 2012 "
                  "\u2192 -1)\n"},
        ImageCase{"sequencing word", 0x31, 0x10, 0x6000,
                  "sequencing page of channel B: 1 of 16 words differ (first at word 0: 0x0000 "
                  "\u2192 0x6000)\n"},
        ImageCase{"bit 15 of a CIC control register, which no field covers", 0xA0, 0x18, 0x8000,
                  "register: page 0xa0, register 0x18 = 0x0000 \u2192 0x8000\n"},
        ImageCase{"a fixed word", 0x00, 0x00, 0x01C0,
                  "register: page 0x00, register 0x00 = 0xfff0 \u2192 0x01c0\n"}));

TEST(FieldDiff, CoefficientPagesSummarisedOrListed) {
    const auto a = SampleImage(RegisterFieldStore{});
    auto b = WithWord(*a, 0x43, 0x11, 5); // tap 49 of channel C
    b = WithWord(*b, 0x40, 0x1C, 1240);   // tap 12 of channel C
    b = WithWord(*b, 0x0F, 0x1F, 7);      // tap 255 of channel A
    const FieldDiffResult r = CompareFieldSets(*FieldSetFromImage(*a), *FieldSetFromImage(*b));
    EXPECT_EQ(FormatDiffText(r.differences, false),
              "coefficients of channel A: 1 of 256 taps differ (first at tap 255: 255 \u2192 7)\n"
              "coefficients of channel C: 2 of 256 taps differ (first at tap 12: 2012 \u2192 "
              "1240)\n");
    EXPECT_EQ(FormatDiffText(r.differences, true),
              "coefficients of channel A: tap 255 = 255 \u2192 7 (page 0x0f, register 0x1f)\n"
              "coefficients of channel C: tap 12 = 2012 \u2192 1240 (page 0x40, register 0x1c)\n"
              "coefficients of channel C: tap 49 = 2049 \u2192 5 (page 0x43, register 0x11)\n");
    EXPECT_EQ(FormatDiffCsv(r.differences), "block,channel,field,page,register,bits,a,b\n"
                                            "coefficients,A,tap 255,0x0f,0x1f,0..15,255,7\n"
                                            "coefficients,C,tap 12,0x40,0x1c,0..15,2012,1240\n"
                                            "coefficients,C,tap 49,0x43,0x11,0..15,2049,5\n");
}

// Tables hold field values: compared whole, in the editors' display form, reals as a table
// prints them; against a register list only the bits the image carries count.
TEST(FieldDiff, TablesCompareValuesInTheirDisplayForm) {
    RegisterFieldStore sa, sb;
    sb.sum_selI = -1;                // signed in the editors
    sb.page = 5;                     // typed signed, shown unsigned
    sb.ch[2].pwr_meter_lsb = -2;     // signed per channel
    sb.ch[1].agc_thresh = 0x1F;      // wider than its 4 bits in the image
    sb.freq[3] = sa.freq[3] + 1e-7f; // prints alike: no difference
    sb.fck = 61.5f;                  // a real that differs
    const auto ta = FieldSetFromTable(sa, AllRows());
    const auto tb = FieldSetFromTable(sb, AllRows());
    const FieldDiffResult r = CompareFieldSets(*ta, *tb);
    EXPECT_EQ(FormatDiffCsv(r.differences), "block,channel,field,page,register,bits,a,b\n"
                                            "chip,,page,,,,65535,5\n"
                                            "chip,,sum_selI,,,,0,-1\n"
                                            "chip,,fck,,,,0.000000,61.500000\n"
                                            "channel,B,agc_thresh,0x33,0x17,8..15,0,31\n"
                                            "channel,C,pwr_meter_lsb,,,,-1,-2\n");
}

TEST(FieldDiff, ComparesOnlyWhatBothSidesHold) {
    RegisterFieldStore s;
    const auto image = SampleImage(s);
    // A table that names nothing but agc_thresh, holding a value the image does not.
    TableCoverage some{};
    some[static_cast<size_t>(FindField(RegisterFieldTable(), "agc_thresh"))] = 0x0F;
    s.ch[3].agc_thresh = 3;
    s.ch[3].agc_max = 99; // not named by the table: not compared
    const FieldDiffResult r =
        CompareFieldSets(*FieldSetFromTable(s, some), *FieldSetFromImage(*image));
    EXPECT_EQ(FormatDiffText(r.differences, false),
              "channel D: agc_thresh = 3 \u2192 0 (page 0x73, register 0x17, bits 8..15)\n");
    // Every other field the image carries, and every page and fixed word, is one-sided.
    EXPECT_GT(r.oneSidedFields, 0);
    EXPECT_EQ(r.oneSidedPageWords, 4 * 18 * 16);
    EXPECT_GT(r.oneSidedRegisters, 0);
}

} // namespace
