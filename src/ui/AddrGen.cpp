#include "ui/AddrGen.h"

namespace gc::ui {

TAddrGen::TAddrGen(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Установка адресных генераторов PFIR")) {
    AddChannelRows(
        {U("coef_ofsc"),      U("coef_modc"),    U("coef_repc"),     U("coef_sym"),
         U("coef_zerofr"),    U("agen_recr"),    U("agen_depd"),     U("agen_modd"),
         U("agen_togen"),     U("fragen_soff"),  U("fragen_srecr"),  U("fragen_sdepd"),
         U("fragen_stepn"),   U("fwagen_soff"),  U("fwagen_srecr"),  U("fwagen_sdepd"),
         U("fwagen_wrecrl"),  U("bragen_soff"),  U("bragen_srecr"),  U("bragen_sdepd"),
         U("bragen_stepn"),   U("bwagen_soff"),  U("bwagen_srecr"),  U("bwagen_sdepd"),
         U("bwagen_wrecrl"),  U("beragen_soff"), U("beragen_srecr"), U("beragen_sdepd"),
         U("beragen_stepn"),  U("bewagen_soff"), U("bewagen_srecr"), U("bewagen_sdepd"),
         U("bewagen_wrecrl"), U("fwa_strobe"),   U("bwa_strobe"),    U("beagen_rbypass")});
    FinishLayout();
}

} // namespace gc::ui
