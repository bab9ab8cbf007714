// The 17 windows of a running configurator, created once at start in this order (the main window
// first) and destroyed together at the end.
#pragma once

#include <array>
#include <memory>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class ModelWindow;
class TGForm;
class TSyncro;
class TCIC5Form;
class TPFIRForm;
class TErrFileCoeff;
class TAddrGen;
class TCicAndMix;
class TFirCont;
class TOutputForm;
class TAGC;
class TGlobalReg;
class TTransmit;
class TTimerAndPM;
class TPseudoReg;
class TErrDecim;
class TErrMinDecim;
class TInfo;

struct Windows {
    TGForm* gform = nullptr;
    TSyncro* syncro = nullptr;
    TCIC5Form* cic = nullptr;
    TPFIRForm* pfir = nullptr;
    TErrFileCoeff* errFileCoeff = nullptr;
    TAddrGen* addrGen = nullptr;
    TCicAndMix* cicAndMix = nullptr;
    TFirCont* firCont = nullptr;
    TOutputForm* outputForm = nullptr;
    TAGC* agc = nullptr;
    TGlobalReg* globalReg = nullptr;
    TTransmit* transmit = nullptr;
    TTimerAndPM* timerAndPm = nullptr;
    TPseudoReg* pseudoReg = nullptr;
    TErrDecim* errDecim = nullptr;
    TErrMinDecim* errMinDecim = nullptr;
    TInfo* info = nullptr;

    // The register editors and the sync window in the order every recomputation refreshes them.
    std::array<ModelWindow*, 10> RefreshOrder() const;
};

// Owns the windows. The main window is shown by the caller; the others only on demand.
class Configurator {
  public:
    Configurator(Workspace& ws, Dialogs& dialogs);
    ~Configurator();
    Configurator(const Configurator&) = delete;
    Configurator& operator=(const Configurator&) = delete;

    const Windows& windows() const { return windows_; }
    TGForm& gform() const { return *windows_.gform; }

  private:
    Windows windows_;
};

} // namespace gc::ui
