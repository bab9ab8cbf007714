#include "chipfiles/ProgramFile.h"

#include "base/TextFile.h"

namespace gc {

namespace {

bool IsPairedMode(int32_t mode) {
    return mode == ModeSplitIQ || mode == ModeDoubleRate;
}

// Bit `adc` for an ADC input the chip has, nothing for any other value.
int32_t AdcBit(int32_t adc) {
    return adc >= 0 && adc <= 3 ? int32_t{1} << adc : 0;
}

} // namespace

int32_t ProgramAdcMask(const DdcSettings& s, int32_t channelMask) {
    int32_t mask = 0;
    if (IsPairedMode(s.ModeOfInput)) {
        // One bit per pair A/B, C/D; a pair takes the ADC of its first channel.
        for (int p = 0; p < 2; ++p)
            if (channelMask & (1 << p)) mask |= AdcBit(s.InpADC[static_cast<size_t>(2 * p)]);
        if (s.ModeOfInput == ModeSplitIQ) mask |= 1;
    } else {
        for (int c = 0; c < kChannels; ++c)
            if (channelMask & (1 << c)) mask |= AdcBit(s.InpADC[static_cast<size_t>(c)]);
        mask |= 1;
    }
    return mask;
}

std::string FormatProgramFile(const RegisterImage& image, const DdcSettings& s, int moduleType,
                              int32_t channelMask) {
    if (moduleType < 0 || moduleType > 3) moduleType = 0;
    std::string out;
    out.reserve(400 + static_cast<size_t>(image.count()) * 24);
    AppendF(out, "*** ProgFile DDC GC5016 for %s ***\r\n", ModuleOf(moduleType).name);
    AppendF(out, "OrkType= %d\r\n", moduleType);
    AppendF(out, "Clock= %d\r\n", s.SystemClock);
    AppendF(out, "ModeOfDdc= %d\r\n", s.ModeOfInput);
    AppendF(out, "MaskADC= 0x%x\r\n", static_cast<unsigned>(ProgramAdcMask(s, channelMask)));
    AppendF(out, "MaskDDC= 0x%x\r\n", static_cast<unsigned>(channelMask));
    AppendF(out, "CHAN= 0x%x\r\n", static_cast<unsigned>(channelMask));

    // In the paired modes the file describes two logical channels, those of A and C.
    const IntPerChannel& d = s.TotalDecimation;
    const IntPerChannel& f = s.FreqNCO;
    const IntPerChannel& a = s.InpADC;
    IntPerChannel dec = d, freq = f, adc = a;
    if (IsPairedMode(s.ModeOfInput)) {
        dec = {d[0], d[2], 0, 0};
        freq = {f[0], f[2], f[0], f[2]};
        adc = {a[0], a[2], a[0], a[2]};
    }
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "Decimation Ch%d= %d\r\n", c, dec[static_cast<size_t>(c)]);
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "FreqNCO%d= %d\r\n", c, freq[static_cast<size_t>(c)]);
    for (int c = 0; c < kChannels; ++c)
        AppendF(out, "ADC Ch%d= %d\r\n", c, adc[static_cast<size_t>(c)]);

    out += "Page    Reg    Value \r\n";
    for (RegisterImageEntry e : image.entries())
        AppendF(out, "0x%-2x    0x%-2x   0x%-4x\r\n", unsigned{EntryPage(e)},
                unsigned{EntryRegister(e)}, unsigned{EntryValue(e)});
    return out;
}

bool WriteProgramFile(const std::filesystem::path& path, const RegisterImage& image,
                      const DdcSettings& s, int moduleType, int32_t channelMask) {
    return WriteFileAtomically(path, FormatProgramFile(image, s, moduleType, channelMask));
}

std::string ProgramFileName(const std::string& settingsFileName) {
    const size_t slash = settingsFileName.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = settingsFileName.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return settingsFileName + ".prg";
    return settingsFileName.substr(0, dot) + ".prg";
}

} // namespace gc
