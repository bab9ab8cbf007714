#include "registers/RegisterImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace gc;

namespace {

// Value of the one write to (page, reg); every (page, reg) pair occurs at most once in a built
// image, and that is checked here too.
std::optional<uint16_t> Find(const RegisterImage& image, int page, int reg) {
    std::optional<uint16_t> found;
    for (RegisterImageEntry e : image.entries()) {
        if (EntryPage(e) != page || EntryRegister(e) != reg) continue;
        EXPECT_FALSE(found.has_value()) << "page " << page << " reg " << reg << " twice";
        found = EntryValue(e);
    }
    return found;
}

RegisterImage Build(const RegisterFieldStore& store, const PfirPages& pages = {},
                    const CoefficientEmission& emission = {}) {
    RegisterImage image;
    BuildRegisterImage(image, store, pages, emission);
    return image;
}

TEST(RegisterImageTest, PackingAndCapacity) {
    constexpr RegisterImageEntry e = PackImageEntry(0xA1, 0x1F, 0xBEEF);
    static_assert(e == 0xA11FBEEFu);
    static_assert(EntryPage(e) == 0xA1 && EntryRegister(e) == 0x1F && EntryValue(e) == 0xBEEF);

    RegisterImage image;
    EXPECT_FALSE(image.append(0x100, 0x10, 1)); // page does not fit 8 bits
    EXPECT_FALSE(image.append(0x10, 0x100, 1)); // nor the register
    EXPECT_EQ(image.count(), 0);
    for (int i = 0; i < kRegisterImageCapacity; ++i)
        ASSERT_TRUE(image.append(0x12, 0x34, static_cast<uint16_t>(i)));
    EXPECT_FALSE(image.append(0xFF, 0xFF, 0xFFFF)); // never past the 4096th entry
    EXPECT_EQ(image.count(), kRegisterImageCapacity);
    EXPECT_EQ(image.entry(4095), 0x12340FFFu);
    EXPECT_EQ(image.entry(4096), 0u);
    EXPECT_EQ(image.entry(-1), 0u);

    image.setCount(-3);
    EXPECT_EQ(image.count(), 0);
    image.setCount(100000);
    EXPECT_EQ(image.count(), kRegisterImageCapacity);
    EXPECT_FALSE(image.setEntry(kRegisterImageCapacity, 1));
    EXPECT_TRUE(image.setEntry(1999, 0x00020007));
    image.setCount(2000);
    EXPECT_EQ(image.entry(1999), 0x00020007u);
    image.clear();
    EXPECT_EQ(image.count(), 0);
}

// The (page, register) sequence of the whole image, written out from the documented layout.
TEST(RegisterImageTest, DefaultImageHasTheDocumentedOrder) {
    std::vector<std::pair<int, int>> expected;
    auto regs = [&](int page, int first, int last) {
        for (int r = first; r <= last; ++r)
            expected.emplace_back(page, r);
    };
    regs(0x00, 0x00, 0x03);
    for (int c = 0; c < 4; ++c) {
        for (int page = 0; page <= 0x11; ++page) // 16 coefficient pages, order, sequencing
            regs(c * 0x20 + page, 0x10, 0x1F);
        regs(c * 0x20 + 0x12, 0x10, 0x1A);
        regs(c * 0x20 + 0x13, 0x10, 0x18); // 0x19 is not written
        regs(c * 0x20 + 0x13, 0x1A, 0x1F);
        regs(c * 0x20 + 0x14, 0x10, 0x15);
    }
    regs(0x80, 0x10, 0x1F); // A then B
    regs(0xA0, 0x10, 0x1F); // C then D
    regs(0x81, 0x10, 0x15);
    regs(0xA1, 0x10, 0x15);
    ASSERT_EQ(expected.size(), 1328u);

    const RegisterImage image = Build(RegisterFieldStore{});
    ASSERT_EQ(image.count(), kBuiltImageEntries);
    for (size_t i = 0; i < expected.size(); ++i) {
        const RegisterImageEntry e = image.entry(static_cast<int>(i));
        ASSERT_EQ(std::make_pair(int{EntryPage(e)}, int{EntryRegister(e)}), expected[i])
            << "entry " << i;
    }
    EXPECT_EQ(image.entry(0), PackImageEntry(0x00, 0x00, 0xFFF0));
    EXPECT_EQ(image.entry(1327), PackImageEntry(0xA1, 0x15, 0x0000));
}

// Words of the default store, packed by hand from the field defaults.
TEST(RegisterImageTest, DefaultFieldsPackIntoKnownWords) {
    const RegisterImage image = Build(RegisterFieldStore{});
    struct Case {
        int page, reg;
        uint16_t value;
    } cases[] = {
        {0x00, 0x01, 0x0008}, // one_shot 1 at bit 3, soB_sync 0
        {0x00, 0x02, 0x0000}, {0x00, 0x03, 0x0000},
        {0x73, 0x10, 0x2200}, // channel D: tinf_src 2 << 8 | fso_sel 2 << 12
        {0x13, 0x11, 0x1000}, // tinf_fso_dly 1 << 12
        {0x33, 0x14, 0x0048}, // agc_freeze 1 << 3 | gain_rnd 4 << 4
        {0x53, 0x1E, 0x0044}, // routf_pins 4 | routf_bits 8 << 3
        {0x14, 0x14, 0x7000}, // cksum_sync_back 7 << 12
        {0xA1, 0x12, 0xFF80}, // 7 << 7 | 7 << 10 | 7 << 13
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(image, c.page, c.reg), c.value) << std::hex << c.page << " " << c.reg;
}

TEST(RegisterImageTest, FieldsAreShiftedOredAndCutTo16Bits) {
    RegisterFieldStore store;
    store.cic[0].cic_bypass = 0xFFFF; // would reach bits 14..29: bit 14 only survives
    store.cic[1].cic_shift = 0xFFFF;  // fills bits 0..15, bit 15 is still cleared
    store.cic[2].phase = 0x8000;
    store.cic[2].dith_test = 1; // bit 15 of R+6 is a real field
    store.cic[3].freq_msb = 0x1234;
    store.cic[3].ncic = 5;
    store.cic[3].cic_sync = 2;
    store.ch[1].fir_fb = 1;
    store.ch[1].swap_fb = 0;
    store.ch[2].tx_pat_gen = 1; // each channel packs its own instance
    store.ch[0].coef_ofsc = 3;
    store.ch[0].coef_zerofr = 1;
    store.ch[3].beagen_rbypass = 0xABCD;
    store.soB_sync = 4;
    store.rinf_sel_D = 0xF;
    store.gen_timer = 0x8001;
    store.rcv_noise_D = 0x7777;
    const RegisterImage image = Build(store);

    EXPECT_EQ(Find(image, 0x80, 0x10), 0x4000);
    EXPECT_EQ(Find(image, 0x80, 0x18), 0x7FFF);
    EXPECT_EQ(Find(image, 0xA0, 0x11), 0x8000);
    EXPECT_EQ(Find(image, 0xA0, 0x16), 0x8000);
    // Channel D's CIC and NCO registers are page 0xA0, 0x18..0x1F.
    EXPECT_EQ(Find(image, 0xA0, 0x1C), 0x1234);
    EXPECT_EQ(Find(image, 0xA0, 0x1F), 0x2005);
    EXPECT_EQ(image.entry(1308 + 4), PackImageEntry(0xA0, 0x1C, 0x1234));

    const uint16_t firCtrlB = *Find(image, 0x34, 0x10);
    EXPECT_EQ(firCtrlB & 0x0400, 0x0400); // fir_fb at bit 10
    EXPECT_EQ(firCtrlB & 0x0800, 0);      // swap_fb at bit 11
    EXPECT_EQ(Find(image, 0x53, 0x1E), 0x2044);
    EXPECT_EQ(Find(image, 0x13, 0x1E), 0x0044);
    EXPECT_EQ(Find(image, 0x12, 0x10), 0x2003);
    EXPECT_EQ(Find(image, 0x72, 0x1A), 0xABCD);
    EXPECT_EQ(Find(image, 0x00, 0x01), 0x000C); // soB_sync 4 ORed with one_shot at bit 3
    EXPECT_EQ(Find(image, 0xA1, 0x10), 0xF000);
    EXPECT_EQ(Find(image, 0xA1, 0x11), 0x8001);
    EXPECT_EQ(Find(image, 0x81, 0x15), 0x7777);

    // Fields of the fixed registers do not reach the image.
    store.master_reset = 0;
    store.en_ck_loss = 0;
    store.en_AO = 1;
    store.toutf_rnd_AB = 1;
    const RegisterImage fixed = Build(store);
    EXPECT_EQ(Find(fixed, 0x00, 0x00), 0xFFF0);
    EXPECT_EQ(Find(fixed, 0x00, 0x03), 0x0000);
    EXPECT_EQ(Find(fixed, 0xA1, 0x14), 0x0000);
}

TEST(RegisterImageTest, PfirPagesAndCoefficientEmission) {
    PfirPages pages;
    pages.memory[1][2][3] = 1001;
    pages.memory[1][2][4] = 0xFFFF;                          // tap -1
    pages.memory[1][2][5] = static_cast<uint16_t>(-1001);    // 0xFC17
    pages.memory[3][15][15] = static_cast<uint16_t>(-32768); // 0x8000
    pages.orderPage[2][5] = 0x000A;
    pages.seqPage[0][0] = 0x2100;
    const RegisterFieldStore store;

    const RegisterImage plain = Build(store, pages, {false, 0.5f});
    EXPECT_EQ(plain.entry(4 + 320 + 2 * 16 + 3), PackImageEntry(0x22, 0x13, 1001));
    EXPECT_EQ(Find(plain, 0x22, 0x14), 0xFFFF);
    EXPECT_EQ(Find(plain, 0x22, 0x15), 0xFC17);
    EXPECT_EQ(Find(plain, 0x6F, 0x1F), 0x8000);
    EXPECT_EQ(Find(plain, 0x50, 0x15), 0x000A);
    EXPECT_EQ(Find(plain, 0x11, 0x10), 0x2100);

    // Chirp on: low 16 bits of trunc(tap x scaleFir), tap taken as signed.
    struct Case {
        float scale;
        uint16_t at13, at14, at15, dAt1F;
    } cases[] = {
        {0.5f, 500, 0x0000, 0xFE0C, 0xC000},  // 500.5 -> 500; -0.5 -> 0; -500.5 -> -500
        {2.0f, 2002, 0xFFFE, 0xF82E, 0x0000}, // -65536 keeps only its low 16 bits
        {-1.0f, 0xFC17, 1, 1001, 0x8000},     // 32768 -> 0x8000
        {std::numeric_limits<float>::infinity(), 0xFFFF, 0x0000, 0x0000, 0x0000},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const RegisterImage image = Build(store, pages, {true, c.scale});
        EXPECT_EQ(Find(image, 0x22, 0x13), c.at13) << c.scale;
        EXPECT_EQ(Find(image, 0x22, 0x14), c.at14) << c.scale;
        EXPECT_EQ(Find(image, 0x22, 0x15), c.at15) << c.scale;
        EXPECT_EQ(Find(image, 0x6F, 0x1F), c.dAt1F) << c.scale;
        // The chirp scale applies to the coefficient pages only.
        EXPECT_EQ(Find(image, 0x50, 0x15), 0x000A);
        EXPECT_EQ(Find(image, 0x11, 0x10), 0x2100);
    }
}

} // namespace
