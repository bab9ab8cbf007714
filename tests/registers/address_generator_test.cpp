// Expected values are worked out by hand from the address generator rules (strobe masks as bit
// ranges: real input bits N-d..N-1, complex input bits 2(N-d)..2N-1).
#include "registers/AddressGenerators.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gc;

namespace {

// The fields a case decides; the other soff/srecr/wrecrl fields are always 0 and the
// fragen/bragen/beragen depths always k*N - 1, checked for every case.
struct Expect {
    int coef_modc, coef_repc, coef_sym, coef_zerofr;
    int agen_depd, agen_modd, agen_togen;
    int fragen_stepn, fwagen_sdepd, bragen_stepn, bwagen_soff, bwagen_sdepd, beragen_stepn;
    int bewagen_soff, bewagen_sdepd;
    int fwa_strobe, bwa_strobe, beagen_rbypass;
};

struct Case {
    const char* what;
    AddressGeneratorInputs in;
    Expect e;
};

void CheckCase(const Case& c) {
    SCOPED_TRACE(c.what);
    ChannelRecord r;
    SetAddressGenerators(r, c.in);
    const Expect& e = c.e;
    EXPECT_EQ(r.coef_modc, e.coef_modc);
    EXPECT_EQ(r.coef_repc, e.coef_repc);
    EXPECT_EQ(r.coef_sym, e.coef_sym);
    EXPECT_EQ(r.coef_zerofr, e.coef_zerofr);
    EXPECT_EQ(r.agen_depd, e.agen_depd);
    EXPECT_EQ(r.agen_modd, e.agen_modd);
    EXPECT_EQ(r.agen_togen, e.agen_togen);
    EXPECT_EQ(r.fragen_stepn, e.fragen_stepn);
    EXPECT_EQ(r.fwagen_sdepd, e.fwagen_sdepd);
    EXPECT_EQ(r.bragen_stepn, e.bragen_stepn);
    EXPECT_EQ(r.bwagen_soff, e.bwagen_soff);
    EXPECT_EQ(r.bwagen_sdepd, e.bwagen_sdepd);
    EXPECT_EQ(r.beragen_stepn, e.beragen_stepn);
    EXPECT_EQ(r.bewagen_soff, e.bewagen_soff);
    EXPECT_EQ(r.bewagen_sdepd, e.bewagen_sdepd);
    EXPECT_EQ(r.fwa_strobe, e.fwa_strobe);
    EXPECT_EQ(r.bwa_strobe, e.bwa_strobe);
    EXPECT_EQ(r.beagen_rbypass, e.beagen_rbypass);
    EXPECT_EQ(r.fir_cmplx, c.in.cm);
    const int depth = e.agen_depd;
    EXPECT_EQ(r.fragen_sdepd, depth);
    EXPECT_EQ(r.bragen_sdepd, depth);
    EXPECT_EQ(r.beragen_sdepd, depth);
    for (uint16_t zero :
         {r.coef_ofsc, r.agen_recr, r.fragen_soff, r.fragen_srecr, r.fwagen_soff, r.fwagen_srecr,
          r.fwagen_wrecrl, r.bragen_soff, r.bragen_srecr, r.bwagen_srecr, r.bwagen_wrecrl,
          r.beragen_soff, r.beragen_srecr, r.bewagen_srecr, r.bewagen_wrecrl})
        EXPECT_EQ(zero, 0);
}

} // namespace

TEST(AddressGenerators, DocumentedAndHandWorkedCases) {
    const Case cases[] = {
        // Full rate, d = 2, N = 4, symmetric of odd length.
        {"full d2 N4 sym odd",
         {2, 4, 1, 1, 0},
         {3, 1, 1, 0, 7, 0, 0, 4, 4, 12, 12, 4, 12, 12, 6, 240, 15, 0}},
        // Unsymmetric: no back strobe, back-end read bypassed, back-end depth k*N - 1.
        {"full d1 N8 unsym",
         {1, 8, 1, 0, 1},
         {7, 1, 0, 0, 15, 0, 0, 2, 14, 14, 14, 2, 14, 0, 15, 0xC000, 0, 0xFFFF}},
        {"split d2 N8 unsym",
         {2, 8, 0, 0, 1},
         {7, 0, 0, 0, 7, 0, 0, 2, 6, 14, 14, 2, 14, 0, 7, 0xC0, 0, 0xFFFF}},
        // d = N: no stepping, nothing to write ahead.
        {"full d4 N4 unsym",
         {4, 4, 1, 0, 1},
         {3, 1, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0xFF, 0, 0xFFFF}},
        // Split d = 1, N = 1: the zero-fill flag.
        {"split d1 N1 unsym",
         {1, 1, 0, 0, 0},
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xFFFF}},
        // The irregular real-input set-ups of d = 3 and 7.
        {"split d3 N15 sym odd",
         {3, 15, 0, 1, 0},
         {14, 0, 1, 0, 14, 15, 0, 3, 12, 12, 12, 3, 12, 12, 14, 0x7000, 7, 0}},
        {"split d7 N14 unsym",
         {7, 14, 0, 0, 1},
         {13, 0, 0, 0, 13, 14, 0, 7, 7, 7, 7, 7, 7, 7, 13, 0x3F80, 0, 0xFFFF}},
        // Complex d = 6 = N symmetric odd: toggling on, C = 0 and D = E = 0.
        {"full d6 N6 sym odd",
         {6, 6, 1, 1, 0},
         {5, 1, 1, 0, 11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x0FFF, 0x0FFF, 0}},
        // Complex d = 3, N = 6: the modd special case and D = 6 for an unsymmetric filter.
        {"full d3 N6 unsym",
         {3, 6, 1, 0, 1},
         {5, 1, 0, 0, 11, 12, 0, 6, 6, 6, 6, 6, 6, 6, 11, 0x0FC0, 0, 0xFFFF}},
        // Symmetric even length d = 2, N = 8 complex: D = 12, E = 0.
        {"full d2 N8 sym even",
         {2, 8, 1, 1, 1},
         {7, 1, 1, 0, 15, 0, 0, 4, 12, 12, 12, 4, 12, 12, 0, 0xF000, 15, 0}},
        // Complex d = 8 = N: all 16 strobe bits.
        {"full d8 N8 unsym",
         {8, 8, 1, 0, 1},
         {7, 1, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0xFFFF, 0, 0xFFFF}},
    };
    for (const Case& c : cases)
        CheckCase(c);
}

TEST(AddressGenerators, HostileInputsAreClampedOrLeaveTheBlockAlone) {
    ChannelRecord before;
    std::memset(static_cast<void*>(&before), 0xAB, sizeof before);

    // d > N (and N = 0, no filter loaded): the generators cannot run it; nothing changes.
    for (AddressGeneratorInputs in :
         {AddressGeneratorInputs{4, 2, 1, 1, 0}, AddressGeneratorInputs{1, 0, 0, 0, 1},
          AddressGeneratorInputs{2, -5, 1, 0, 0}}) {
        ChannelRecord r = before;
        SetAddressGenerators(r, in);
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << in.d << " " << in.N;
    }

    // Set-ups without a known back-end write value keep the old one, the rest is written.
    ChannelRecord r = before;
    SetAddressGenerators(r, {3, 4, 0, 1, 0}); // split d3 N4 symmetric odd: D open
    EXPECT_EQ(r.bewagen_soff, 0xABAB);
    EXPECT_EQ(r.bewagen_sdepd, 3);
    EXPECT_EQ(r.coef_modc, 3);
    r = before;
    SetAddressGenerators(r, {2, 5, 1, 1, 0}); // full d2 odd N: E open
    EXPECT_EQ(r.bewagen_soff, 12);
    EXPECT_EQ(r.bewagen_sdepd, 0xABAB);
    r = before;
    SetAddressGenerators(r, {1, 9, 1, 1, 0}); // complex d1 with more passes than it runs
    EXPECT_EQ(r.bewagen_soff, 14);
    EXPECT_EQ(r.bewagen_sdepd, 0xABAB);

    // d clamps into 1..8, N to 16; cm, sy, ev count as flags.
    const Case clamped[] = {
        {"d 99 N 40 real unsym",
         {99, 40, 0, 0, 1},
         {15, 0, 0, 0, 15, 0, 0, 8, 8, 8, 8, 8, 8, 8, 15, 0xFF00, 0, 0xFFFF}},
        {"d 0 N 1 real unsym",
         {0, 1, 0, 0, 7},
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xFFFF}},
    };
    for (const Case& c : clamped)
        CheckCase(c);
    r = ChannelRecord{};
    SetAddressGenerators(r, {-3, 2, 5, 9, 0});
    EXPECT_EQ(r.fir_cmplx, 1);
    EXPECT_EQ(r.coef_sym, 1);
}
