#include "chipfiles/CommandFile.h"

#include "base/TextFile.h"

#include <cstring>

namespace gc {

namespace {

// The tool reads its command file line by line; every line end is CR LF like all our text files.
// The comments are the tool's own examples, kept word for word (also where soB_sync says
// "fir_sync" and cic_sync says "nco_sync"), so files compare with those of existing set-ups.
constexpr const char* kBlockHeaders[kFieldChannels] = {
    "\r\nchannel 0     #tells the program that settings for channel 0 follow\r\n",
    "\r\nchannel 1     #tells the program that settings for channel 1 follow\r\n",
    "\r\nchannel 2     #tells the program that settings for channel 2 follow\r\n",
    "\r\nchannel 3     #tells the program that settings for channel 3 follow\r\n",
};
constexpr const char* kMixerLines[kFieldChannels] = {
    "mix_rcv_sel %d #mixer input selection set to channel 0\r\n",
    "mix_rcv_sel %d #mixer input selection set to channel 1\r\n",
    "mix_rcv_sel %d #mixer input selection set to channel 2\r\n",
    "mix_rcv_sel %d #mixer input selection set to channel 3\r\n",
};

} // namespace

std::string CommandFileTapsName(const RegisterFieldStore& store, int channel) {
    if (channel < 0 || channel >= kFieldChannels) return kDefaultCommandTaps;
    const auto& buffer = store.pfirName[static_cast<size_t>(channel)];
    // The buffer may have been filled from any settings file: never read past its 128 bytes.
    const size_t length = strnlen(buffer.data(), buffer.size());
    if (length == 0) return kDefaultCommandTaps;
    return std::string(buffer.data(), length);
}

std::string FormatCommandFile(const RegisterFieldStore& store, const DdcSettings& settings) {
    std::string out;
    out += "mode ab receive #puts channels a and b in receive mode\r\n";
    out += "mode cd receive #puts channels c and d in receive mode\r\n";
    out += "\r\nprint table   #output a table file to show register settings\r\n";
    out += "print gc101     #output a .gc101 file which programs the gc5016 through the EVM\r\n";
    out += "print analysis  #output an analysis file which states gains, filter sizes, filter "
           "symmetry, etc.\r\n";
    AppendF(out, "\r\nfck %.2f     #chip clock rate in MHz\r\n", static_cast<double>(store.fck));
    out += "\r\n#all the above settings are for the chip in general; now commence with settings "
           "for individual channels\r\n";
    AppendF(out, "soB_sync %d    #set fir_sync \r\n", int{store.soB_sync});
    AppendF(out, "splitiq %d    #set splitiq \r\n", int{store.splitiq});
    // The TDM switch is the setting itself, not the routf_tdm field the computation derived.
    AppendF(out, "routf_tdm %d    #set tdm \r\n", static_cast<int>(settings.EnableTDM));

    for (int n = 0; n < kFieldChannels; ++n) {
        const auto c = static_cast<size_t>(n);
        const ChannelRecord& ch = store.ch[c];
        const CicMixBlock& cic = store.cic[c];
        out += kBlockHeaders[c];
        out += "bits 16     #data size is 16 bits\r\n";
        out += "pins 16     #16 pins of the data ports are connected\r\n";
        AppendF(out, kMixerLines[c], int{cic.mix_rcv_sel});
        AppendF(out, "freq %.2f    #sets tuning frequency MHz\r\n",
                static_cast<double>(store.freq[c]));
        AppendF(out, "cic_dec %d     #cic decimates \r\n", int{store.cic_dec[c]});
        AppendF(out, "fir_dec %d     #fir decimates \r\n", int{store.fir_dec[c]});
        AppendF(out, "fir_cmplx %d   #fir outputs complex data\r\n", int{ch.fir_cmplx});
        // The chip has one input rate; every block repeats it.
        AppendF(out, "rin_rate %d   #fir outputs complex data\r\n", int{store.rin_rate});
        AppendF(out, "gain %.1f      #set gain \r\n", static_cast<double>(store.gain[c]));
        AppendF(out, "overall_gain %.1f      #set overall gain \r\n",
                static_cast<double>(store.overall_gain[c]));
        AppendF(out, "fir_sync %d    #set fir_sync \r\n", int{ch.fir_sync});
        AppendF(out, "sck_sync %d    #set sck_sync \r\n", int{ch.sck_sync});
        AppendF(out, "nco_sync %d    #set nco_sync \r\n", int{cic.nco_sync});
        AppendF(out, "cic_sync %d    #set nco_sync \r\n", int{cic.cic_sync});
        AppendF(out,
                "\r\nfir_coef %s #points to a file with the list of coefficient values to load "
                "into the fir\r\n",
                CommandFileTapsName(store, n).c_str());
    }
    return out;
}

int WriteCommandFile(const std::filesystem::path& path, const RegisterFieldStore& store,
                     const DdcSettings& settings) {
    return WriteFileAtomically(path, FormatCommandFile(store, settings)) ? 1 : -1;
}

} // namespace gc
