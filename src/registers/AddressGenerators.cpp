/*
 * Derives one channel's PFIR address generator block from the decimation d, the pass count N,
 * complex or real input, symmetry and even length. SetAddressGenerators first normalises the
 * inputs into Params and, when d exceeds N, returns before writing anything. Otherwise it fills
 * the coefficient addressing and the generators, whose steps feed each other: the read step A
 * becomes the back-end write depth, and B becomes that generator's offset and usually C. It ends
 * with the strobe masks. ValueD and ValueE supply the back-end write offset and depth, and may
 * refuse, which leaves those fields as they were.
 */
#include "registers/AddressGenerators.h"

#include <algorithm>
#include <cstdint>

namespace gc {

namespace {

// Normalised inputs. Every member is 0 or 1 except d and N, and k is 2 for complex input and 1 for
// real, the word multiplier per pass.
struct Params {
    int d, N, cm, k, sy, ev;
};

// Keeps the low 16 bits of the value.
uint16_t Word(int v) {
    return static_cast<uint16_t>(v);
}

// Plain repeated multiplication with no overflow check; exponent 0 gives 1, and base 4 with
// exponent 3 gives 64.
uint64_t Power(uint64_t base, int exponent) {
    uint64_t r = 1;
    for (int i = 0; i < exponent; ++i)
        r *= base;
    return r;
}

// Offset of the back-end write generator. Returns false for a symmetric set-up with no known
// setting; the caller then leaves the field as it was.
bool ValueD(const Params& p, uint16_t& D) {
    // `equal` means the filter has exactly d passes.
    const int d = p.d, N = p.N, cm = p.cm, ev = p.ev;
    const bool equal = N == d;
    // Since d is clamped into 1..8, this branch covers d = 6, 7 and 8, and is checked before
    // symmetry.
    if (d >= 6) {
        // The long decimations follow one rule whether the filter is symmetric or not.
        if (equal)
            D = Word(ev ? 0 : (cm == 0 ? d : 0));
        else
            D = Word(d);
        return true;
    }
    // Unsymmetric filters take offset 0 except for the two set-ups below.
    if (!p.sy) {
        D = 0;
        if (!equal && d == 3 && cm == 1) D = 6;
        if (!equal && d == 5 && cm == 0 && N == 15) D = 10;
        return true;
    }
    // Only symmetric filters with d = 1..5 reach here. For example, d = 2, complex, N = 8, odd
    // length is not equal and not even, so D = 12.
    switch (d) {
    case 1:
        if (equal)
            D = Word(ev ? 0 : 1);
        else if (ev)
            D = 0;
        else
            D = Word(cm ? 14 : (N == 2 ? 1 : 15));
        return true;
    case 2:
        if (equal)
            D = Word(ev ? 0 : (cm ? 4 : 1));
        else if (ev)
            D = Word(N == 8 ? 12 : 0);
        else
            D = Word(cm ? 12 : 14);
        return true;
    case 3:
        if (equal)
            D = Word(ev ? 0 : (cm ? 6 : 3));
        else if (ev)
            D = Word(cm ? 6 : 0);
        else if (cm)
            D = 6;
        else if (N == 6 || N == 9 || N == 12)
            D = 13;
        else if (N == 15)
            D = 12;
        else
            return false;
        return true;
    case 4:
        if (equal)
            D = Word(ev ? 0 : (cm ? 8 : 4));
        else if (ev)
            D = Word(cm ? 8 : 0);
        else
            D = Word(cm ? 8 : 12);
        return true;
    // Only d = 5 can reach the default.
    default: // 5
        if (equal)
            D = Word(ev ? 0 : (cm ? 0 : 5));
        else if (ev)
            D = Word(cm == 0 && N == 15 ? 10 : 0);
        else
            D = Word(N == 15 ? 10 : 11);
        return true;
    }
}

// Depth of the back-end write generator; false when there is no known setting.
bool ValueE(const Params& p, uint16_t& E) {
    const int d = p.d, N = p.N, cm = p.cm, k = p.k;
    // Unsymmetric depth matches the shared depth k*N - 1 of the other generators.
    if (!p.sy) {
        E = Word(k * N - 1);
        return true;
    }
    // Symmetric even-length filters take depth 0 for every d.
    if (p.ev) {
        E = 0;
        return true;
    }
    switch (d) {
    case 1:
        if (cm == 0)
            E = Word(N <= 2 ? 0 : N - 1);
        else if (N <= 8)
            E = Word(2 * (N - 1));
        else
            return false;
        return true;
    case 2: {
        // An odd N has no setting here, so the field is left untouched.
        if (N % 2 != 0) return false;
        static constexpr uint16_t kComplex[8] = {2, 6, 10, 14, 9, 11, 13, 15};
        // N is even in 2..16, so N/2 - 1 indexes 0..7. For example, complex N = 10 reads entry 4,
        // giving 9.
        E = cm == 0 ? Word(N == 2 ? 0 : N - 1) : kComplex[N / 2 - 1];
        return true;
    }
    case 3:
    case 4:
        // For example, complex N = 5 gives (5 - 1) * 2 = 8.
        E = Word((N - 1) * k);
        return true;
    // Reached by d = 5..8.
    default:
        E = Word(cm ? 0 : N - 1);
        return true;
    }
}

} // namespace

void SetAddressGenerators(ChannelRecord& rec, const AddressGeneratorInputs& in) {
    Params p{};
    // N is only capped from above, so N <= 0 is caught by the d > N test below.
    p.d = std::clamp(in.d, 1, 8);
    p.N = std::min(in.N, 16);
    p.cm = in.cm != 0 ? 1 : 0;
    p.k = p.cm + 1;
    p.sy = in.sy != 0 ? 1 : 0;
    p.ev = in.ev != 0 ? 1 : 0;
    // Returns before the first write, so the record stays entirely as it was.
    if (p.d > p.N) return;
    const int d = p.d, N = p.N, cm = p.cm, k = p.k, sy = p.sy;
    // The last word index of N passes, doubled for complex input. For example, complex N = 4 gives
    // 7.
    const uint16_t depth = Word(k * N - 1);

    rec.coef_ofsc = 0;
    rec.coef_modc = Word(N - 1);
    rec.fir_cmplx = Word(cm);
    rec.coef_repc = Word(cm);
    rec.coef_sym = Word(sy);
    // Set only for a single-pass real filter at d = 1.
    rec.coef_zerofr = Word(d == 1 && cm == 0 && N == 1 ? 1 : 0);

    uint16_t modd = 0;
    if (cm == 1 && d == 3 && N == 6) modd = 12;
    if (cm == 0 && ((d == 3 && N == 15) || (d == 5 && N == 15))) modd = 15;
    if (cm == 0 && d == 6 && N == 12) modd = 12;
    if (cm == 0 && d == 7 && N == 14) modd = 14;
    rec.agen_recr = 0;
    rec.agen_depd = depth;
    rec.agen_modd = modd;
    rec.agen_togen = Word(d > 4 && cm == 1 && sy == 1 ? 1 : 0);

    // Read step A. For example, d = 3 complex with N = 8 gives 6. It is 0 when d == N or for
    // complex d > 4.
    const uint16_t A = Word(d == N || (cm == 1 && d > 4) ? 0 : d * k);
    rec.fragen_soff = 0;
    rec.fragen_srecr = 0;
    rec.fragen_sdepd = depth;
    rec.fragen_stepn = A;

    rec.fwagen_soff = 0;
    rec.fwagen_srecr = 0;
    // Depth covers the N - d passes that are not decimated, times k.
    rec.fwagen_sdepd = Word((N - d) * k);
    rec.fwagen_wrecrl = 0;

    // B is 0 when d == N. Real input takes 16 - d apart from four listed set-ups; complex input
    // reads a table that is 0 for d >= 5.
    uint16_t B = 0;
    if (d != N) {
        if (cm == 0) {
            B = Word(16 - d);
            if (d == 3 && N == 15) B = 12;
            if (d == 5 && N == 15) B = 10;
            if (d == 6 && N == 12) B = 6;
            if (d == 7 && N == 14) B = 7;
        } else {
            static constexpr uint16_t kComplexB[8] = {14, 12, 6, 8, 0, 0, 0, 0};
            B = kComplexB[d - 1];
        }
    }
    rec.bragen_soff = 0;
    rec.bragen_srecr = 0;
    rec.bragen_sdepd = depth;
    rec.bragen_stepn = B;

    // The back-end write generator reuses B as its offset and A as its depth.
    rec.bwagen_soff = B;
    rec.bwagen_srecr = 0;
    rec.bwagen_sdepd = A;
    rec.bwagen_wrecrl = 0;

    // C differs from B only for a symmetric filter whose passes equal d.
    uint16_t C = B;
    if (sy == 1 && d == N) C = Word(d > 4 && cm == 1 ? 0 : d * k);
    rec.beragen_soff = 0;
    rec.beragen_srecr = 0;
    rec.beragen_sdepd = depth;
    rec.beragen_stepn = C;

    // Set-ups without a known value keep what the field held.
    ValueD(p, rec.bewagen_soff);
    rec.bewagen_srecr = 0;
    ValueE(p, rec.bewagen_sdepd);
    rec.bewagen_wrecrl = 0;

    // The strobes mark the last d passes: bits N-d..N-1 for real input, one bit pair per pass
    // for complex input. All powers stay below 2^46, so integers give the exact values.
    const uint64_t base = static_cast<uint64_t>(2 * k);
    const uint16_t X = static_cast<uint16_t>(Power(base, d) - 1);
    rec.fwa_strobe = static_cast<uint16_t>(Power(base, N - d) * X);
    // Only symmetric filters get a back-end strobe; unsymmetric ones set all 16 bypass bits
    // instead.
    rec.bwa_strobe = sy ? X : 0;
    rec.beagen_rbypass = sy ? 0 : 0xFFFF;
}

} // namespace gc
