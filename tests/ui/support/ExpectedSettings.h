// What the settings must be after an engineer's actions in the main window, the sync window and
// "Считать", kept by the random-use test beside the real window. The rules are written out here
// again from the documented behaviour of each control, on a plain DdcSettings; nothing of the
// window's own edit code is called, so a fault there cannot hide itself by agreeing with itself.
//
// Only the stored settings and CurrentChannel are kept; working values that the window derives
// (CicDecMin, TotalDecimation, OutputRate, ...) are not. The CIC store of the mode in use is a
// value nobody reads while that mode stays: it is overwritten with the working decimations
// before any use (mode change, "Записать", shutdown). Comparisons leave it out, and the files
// written hold it.
#pragma once

#include "settings/DdcSettings.h"
#include "settings/SettingsFile.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace gc::ui::test {

class ExpectedSettings {
  public:
    // The program started on a settings file holding `file` (written with the settings-file
    // writer), in debug mode when its FullDebug asks for it.
    ExpectedSettings(const DdcSettings& file, int moduleType) : moduleType_(moduleType) {
        s_ = Loaded(file);
        savedFullDebug_ = s_.FullDebug;
        s_.FullDebug = 0;
        s_.CurrentChannel = 0;
    }

    const DdcSettings& settings() const { return s_; }
    int channel() const { return s_.CurrentChannel; }
    int mode() const { return s_.ModeOfInput; }

    // ---------------------------------------------------------------- values as typed and read

    // A typed real is stored as the 32-bit float nearest the decimal text.
    static float TypedReal(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
    static int32_t TypedInt(const std::string& text) {
        return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    }
    // A real after a trip through a settings file: six decimals, read back to the nearest float.
    static float ThroughFile(float v) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
        return std::strtof(text, nullptr);
    }

    // ---------------------------------------------------------------- main-window fields
    // Each is the field's edit with a text that differs from what the field shows; an unchanged
    // field contributes nothing.

    void Clock(int32_t hz) {
        Edit([&](DdcSettings& s) { s.SystemClock = hz; });
    }
    void NcoFrequency(int32_t hz) {
        Edit([&](DdcSettings& s) { s.FreqNCO[Cur()] = hz; });
    }
    void Phase(float radians) {
        Edit([&](DdcSettings& s) { s.PhaseNCO[Cur()] = radians; });
    }
    // The output gain: above 127.9 it is stored as 127.9 (as a float); anything else as typed.
    void Gain(float gain) {
        Edit([&](DdcSettings& s) { s.Gain[Cur()] = gain > 127.9 ? 127.9f : gain; });
    }
    void OverallGain(float gain) {
        Edit([&](DdcSettings& s) { s.OverallGain[Cur()] = gain; });
    }
    // Typed CIC decimation: down to a multiple of the mode's step, at most 1024, at least the
    // mode's minimum (Full rate 2 by 1, SplitIQ 1 by 1, Double rate 2 by 2).
    void CicTyped(int32_t typed) {
        Edit([&](DdcSettings& s) {
            const int32_t step = s.ModeOfInput == 2 ? 2 : 1;
            int32_t v = typed / step * step;
            if (v > 1024) v = 1024;
            if (v < CicMinimum(s)) v = CicMinimum(s);
            s.CicDec[Cur()] = v;
        });
    }
    // A step button: the field's value plus the step, clamped at 1024 going up and at the mode's
    // minimum going down, never rounded to the mode's step.
    void CicStep(int32_t step) {
        Edit([&](DdcSettings& s) {
            int64_t v = static_cast<int64_t>(s.CicDec[Cur()]) + step;
            if (step > 0 && v > 1024) v = 1024;
            if (step < 0 && v < CicMinimum(s)) v = CicMinimum(s);
            s.CicDec[Cur()] = static_cast<int32_t>(v);
        });
    }
    void NumTaps(int32_t n) {
        Edit([&](DdcSettings& s) { s.NumTapsFilter = n; });
    }
    void Deviation(int32_t hz) {
        Edit([&](DdcSettings& s) { s.Deviation = hz; });
    }
    void SckDiv(int32_t v) {
        Edit([&](DdcSettings& s) { s.sck_div = v; });
    }
    void ScaleFir(float v) {
        Edit([&](DdcSettings& s) { s.scaleFir = v; });
    }

    // ---------------------------------------------------------------- lists, buttons, boxes

    // A list fires only when the chosen item is not the one it shows; a stored value outside its
    // items shows none, so any choice writes then.
    void FirDecChosen(int item) {
        Edit([&](DdcSettings& s) { s.FirDec[Cur()] = item + 1; });
    }
    void SyncModeChosen(int item) {
        Edit([&](DdcSettings& s) { s.sync_mode = item; });
    }
    void FilterKindChosen(int item) {
        Edit([&](DdcSettings& s) { s.IndexFilter = item; });
    }
    // The mode list: the working CIC decimations go into the old mode's store and the new
    // mode's store becomes the working one; SplitIQ moves a selection of B or D to A.
    void ModeChosen(int32_t m) {
        Edit([&](DdcSettings& s) {
            if (IntPerChannel* old = Store(s, s.ModeOfInput)) *old = s.CicDec;
            if (const IntPerChannel* now = Store(s, m)) s.CicDec = *now;
            s.ModeOfInput = m;
            if (m == 1 && (s.CurrentChannel == 1 || s.CurrentChannel == 3)) s.CurrentChannel = 0;
        });
    }
    void ChannelChosen(int c) {
        Edit([&](DdcSettings& s) { s.CurrentChannel = c; });
    }
    void AdcChosen(int adc) {
        Edit([&](DdcSettings& s) { s.InpADC[Cur()] = adc; });
    }
    // The check boxes show the mask of the mode (Full rate: one bit per channel; the paired
    // modes: bit 0 for A and B, bit 1 for C and D); a click turns one box over and the mask is
    // made again from the boxes: A + 2B + 4C + 8D, or A + 2C.
    void EnableClicked(int c) {
        Edit([&](DdcSettings& s) {
            std::array<bool, 4> box{};
            if (s.ModeOfInput == 0) {
                for (int n = 0; n < 4; ++n)
                    box[static_cast<size_t>(n)] = (s.MaskChan4x >> n & 1) != 0;
            } else {
                box = {(s.MaskChan2x & 1) != 0, (s.MaskChan2x & 1) != 0, (s.MaskChan2x & 2) != 0,
                       (s.MaskChan2x & 2) != 0};
            }
            box[static_cast<size_t>(c)] = !box[static_cast<size_t>(c)];
            if (s.ModeOfInput == 0)
                s.MaskChan4x =
                    (box[0] ? 1 : 0) + (box[1] ? 2 : 0) + (box[2] ? 4 : 0) + (box[3] ? 8 : 0);
            else
                s.MaskChan2x = (box[0] ? 1 : 0) + (box[2] ? 2 : 0);
        });
    }
    void TdmClicked() {
        Edit([&](DdcSettings& s) { s.EnableTDM = s.EnableTDM != 0 ? 0 : 1; });
    }
    void ObkatkaClicked() {
        Edit([&](DdcSettings& s) { s.Obkatka = s.Obkatka != 0 ? 0 : 1; });
    }
    // "Применить ко всем": the current channel's decimations, ADC input, gains, NCO, the eleven
    // sync sources and the coefficient file name onto every channel; not the mode stores.
    void ApplyToAll() {
        Edit([&](DdcSettings& s) {
            const auto c = Cur();
            for (IntPerChannel DdcSettings::*f :
                 {&DdcSettings::CicDec, &DdcSettings::FirDec, &DdcSettings::InpADC,
                  &DdcSettings::FreqNCO, &DdcSettings::freq_sync, &DdcSettings::phase_sync,
                  &DdcSettings::dith_sync, &DdcSettings::nco_sync, &DdcSettings::flush_sync,
                  &DdcSettings::cic_sync, &DdcSettings::fir_sync, &DdcSettings::coef_sync,
                  &DdcSettings::gain_sync, &DdcSettings::pwr_mtr_sync, &DdcSettings::sck_sync})
                (s.*f).fill((s.*f)[c]);
            for (RealPerChannel DdcSettings::*f :
                 {&DdcSettings::Gain, &DdcSettings::OverallGain, &DdcSettings::PhaseNCO})
                (s.*f).fill((s.*f)[c]);
            for (FileNameBuffer& name : s.NameOfPFIR)
                name = s.NameOfPFIR[c];
        });
    }
    // "Файл": the bare name of the chosen file becomes the current channel's file name.
    void FileChosen(const std::string& bareName) {
        Edit([&](DdcSettings& s) { s.SetPfirFileName(static_cast<int>(Cur()), bareName); });
    }

    // ---------------------------------------------------------------- sync window

    // A choice in one list writes that list's setting and nothing else.
    void SyncChosen(IntPerChannel DdcSettings::*row, int channel, int item) {
        Edit([&](DdcSettings& s) { (s.*row)[static_cast<size_t>(channel)] = item; });
    }
    void SoBChosen(int item) {
        Edit([&](DdcSettings& s) { s.soB_sync = item; });
    }
    // "one_shot" (4) and "SIA" (2): soB_sync and every channel's nco, cic, fir and sck sources.
    void SyncPreset(int32_t code) {
        Edit([&](DdcSettings& s) {
            s.soB_sync = code;
            for (IntPerChannel DdcSettings::*f : {&DdcSettings::nco_sync, &DdcSettings::cic_sync,
                                                  &DdcSettings::fir_sync, &DdcSettings::sck_sync})
                (s.*f).fill(code);
        });
    }

    // ---------------------------------------------------------------- files

    // "Записать": the working CIC decimations go into the mode's store (no undo step: the store
    // of the mode in use is read by nobody meanwhile). Then the refusal, if any, from the mode
    // total decimations: 0 saves, 1 the decimations differ, 2 channel A below the mode minimum.
    int PrepareWrite() {
        if (IntPerChannel* store = Store(s_, s_.ModeOfInput)) *store = s_.CicDec;
        const IntPerChannel* store = Store(s_, s_.ModeOfInput);
        if (store == nullptr) return 1;
        std::array<int64_t, 4> total{};
        for (size_t n = 0; n < 4; ++n)
            total[n] = static_cast<int64_t>((*store)[n]) * s_.FirDec[n];
        const bool equal = s_.ModeOfInput == 0 ? total[0] == total[1] && total[0] == total[2] &&
                                                     total[0] == total[3]
                                               : total[0] == total[2];
        if (!equal) return 1;
        if (total[0] < ModuleOf(moduleType_).minTotalDec[static_cast<size_t>(s_.ModeOfInput)])
            return 2;
        return 0;
    }
    // What the file written now holds.
    DdcSettings Written() const { return s_; }
    // "Считать" of a file holding `file`: every stored setting from the file (reals through its six
    // decimals), the file's mode store as the working CIC decimations, then the module type's
    // TypeOfModule and EnableTDM. The channel stays.
    void Read(const DdcSettings& file) {
        Edit([&](DdcSettings& s) {
            const int32_t channel = s.CurrentChannel;
            s = Loaded(file);
            s.CurrentChannel = channel;
        });
    }
    // The shutdown save: the working CIC decimations into the mode's store, FullDebug as it was
    // at start-up.
    DdcSettings AtShutdown() const {
        DdcSettings s = s_;
        if (IntPerChannel* store = Store(s, s.ModeOfInput)) *store = s.CicDec;
        s.FullDebug = savedFullDebug_;
        return s;
    }

    // ---------------------------------------------------------------- undo and redo

    // Every change of the settings by the user is one step; an action that changes nothing adds
    // none, and a new step forgets what was undone.
    void Undo() {
        if (undo_.empty()) return;
        redo_.push_back(undo_.back());
        undo_.pop_back();
        s_ = redo_.back().before;
    }
    void Redo() {
        if (redo_.empty()) return;
        undo_.push_back(redo_.back());
        redo_.pop_back();
        s_ = undo_.back().after;
    }
    size_t undoSteps() const { return undo_.size(); }
    size_t redoSteps() const { return redo_.size(); }

    // ---------------------------------------------------------------- comparison

    // Every stored setting and the current channel of `actual` against `expected`, floats
    // exactly, as "PhaseNCO[B]: expected 1.23456705, window 1.23500001"; the CIC store of the
    // mode in use only when `withModeStore`.
    static std::vector<std::string> Differences(const DdcSettings& expected,
                                                const DdcSettings& actual, bool withModeStore,
                                                const char* what = "window") {
        std::vector<std::string> out;
        const auto say = [&](const std::string& field, const std::string& e, const std::string& a) {
            out.push_back(field + ": expected " + e + ", " + what + " " + a);
        };
        const auto real = [](float v) {
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
            return std::string(text);
        };
        const auto channelName = [](size_t c) { return std::string("[") + char('A' + c) + "]"; };
        const IntPerChannel* deadStore =
            withModeStore ? nullptr : Store(expected, expected.ModeOfInput);
        for (const SettingsKeyRow& row : SettingsKeyTable) {
            const std::string key = row.keyword;
            if (row.type == SettingType::Text) {
                const std::string e = expected.PfirFileName(row.textChannel);
                const std::string a = actual.PfirFileName(row.textChannel);
                if (e != a) say(key, "'" + e + "'", "'" + a + "'");
            } else if (row.shape == SettingShape::Scalar && row.type == SettingType::Int) {
                if (expected.*row.intScalar != actual.*row.intScalar)
                    say(key, std::to_string(expected.*row.intScalar),
                        std::to_string(actual.*row.intScalar));
            } else if (row.shape == SettingShape::Scalar) {
                if (!(expected.*row.realScalar == actual.*row.realScalar))
                    say(key, real(expected.*row.realScalar), real(actual.*row.realScalar));
            } else if (row.type == SettingType::Int) {
                const IntPerChannel& e = expected.*row.intPerChannel;
                if (&e == deadStore) continue;
                for (size_t c = 0; c < 4; ++c)
                    if (e[c] != (actual.*row.intPerChannel)[c])
                        say(key + channelName(c), std::to_string(e[c]),
                            std::to_string((actual.*row.intPerChannel)[c]));
            } else {
                for (size_t c = 0; c < 4; ++c)
                    if (!((expected.*row.realPerChannel)[c] == (actual.*row.realPerChannel)[c]))
                        say(key + channelName(c), real((expected.*row.realPerChannel)[c]),
                            real((actual.*row.realPerChannel)[c]));
            }
        }
        if (expected.CurrentChannel != actual.CurrentChannel)
            say("CurrentChannel", std::to_string(expected.CurrentChannel),
                std::to_string(actual.CurrentChannel));
        return out;
    }

  private:
    struct Step {
        DdcSettings before, after;
    };

    size_t Cur() const { return static_cast<size_t>(s_.CurrentChannel & 3); }
    static int32_t CicMinimum(const DdcSettings& s) { return s.ModeOfInput == 1 ? 1 : 2; }
    static IntPerChannel* Store(DdcSettings& s, int32_t mode) {
        return mode == 0   ? &s.CicM0Dec
               : mode == 1 ? &s.CicM1Dec
               : mode == 2 ? &s.CicM2Dec
                           : nullptr;
    }
    static const IntPerChannel* Store(const DdcSettings& s, int32_t mode) {
        return mode == 0   ? &s.CicM0Dec
               : mode == 1 ? &s.CicM1Dec
               : mode == 2 ? &s.CicM2Dec
                           : nullptr;
    }

    // The settings a load of a file holding `file` gives.
    DdcSettings Loaded(const DdcSettings& file) const {
        DdcSettings s = file;
        for (RealPerChannel* f : {&s.Gain, &s.OverallGain, &s.PhaseNCO})
            for (float& v : *f)
                v = ThroughFile(v);
        s.scaleFir = ThroughFile(s.scaleFir);
        if (const IntPerChannel* store = Store(s, s.ModeOfInput)) s.CicDec = *store;
        s.TypeOfModule = moduleType_;
        s.EnableTDM = ModuleOf(moduleType_).enableTdm;
        return s;
    }

    void Edit(const std::function<void(DdcSettings&)>& change) {
        Step step{s_, s_};
        change(step.after);
        s_ = step.after;
        if (Differences(step.before, step.after, false).empty()) return;
        undo_.push_back(std::move(step));
        redo_.clear();
    }

    int moduleType_;
    int32_t savedFullDebug_ = 0;
    DdcSettings s_;
    std::vector<Step> undo_, redo_;
};

} // namespace gc::ui::test
