/*
 * Copies sync source codes from the settings into the CIC/NCO and FIR register fields, each
 * channel reading the settings of its source channel, and applies the window's presets, which set
 * one code into a subset of sync settings.
 */
#include "registers/SyncSources.h"

namespace gc {

namespace {

// Keeps the low 16 bits of the two's-complement value, so -1 becomes 0xFFFF and 0x12345 becomes
// 0x2345.
uint16_t Low16(int32_t v) {
    return static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xffffu);
}

} // namespace

void CopySyncSources(RegisterFieldStore& store, const DdcSettings& settings) {
    store.soB_sync = Low16(settings.soB_sync);
    for (int c = 0; c < kChannels; ++c) {
        // src can differ from c, so B and D may take A's or C's values.
        const auto src = static_cast<size_t>(SourceChannel(settings, c));
        CicMixBlock& b = store.cic[c];
        ChannelRecord& r = store.ch[c];
        b.freq_sync = Low16(settings.freq_sync[src]);
        b.phase_sync = Low16(settings.phase_sync[src]);
        b.dith_sync = Low16(settings.dith_sync[src]);
        b.nco_sync = Low16(settings.nco_sync[src]);
        b.flush_sync = Low16(settings.flush_sync[src]);
        b.cic_sync = Low16(settings.cic_sync[src]);
        r.fir_sync = Low16(settings.fir_sync[src]);
        r.coef_sync = Low16(settings.coef_sync[src]);
        r.gain_sync = Low16(settings.gain_sync[src]);
        // The setting and the field have different names here: pwr_mtr_sync feeds pwr_sync.
        r.pwr_sync = Low16(settings.pwr_mtr_sync[src]);
        r.sck_sync = Low16(settings.sck_sync[src]);
    }
}

void ApplySyncPreset(DdcSettings& settings, int32_t code) {
    // Stored unmasked; Low16 cuts it only when CopySyncSources runs.
    settings.soB_sync = code;
    for (int c = 0; c < kChannels; ++c) {
        settings.nco_sync[c] = code;
        settings.cic_sync[c] = code;
        settings.fir_sync[c] = code;
        settings.sck_sync[c] = code;
    }
}

} // namespace gc
