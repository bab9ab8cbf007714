/*
 * Builds the PFIR address-generator editor under a translated caption. The listed field names
 * (coefficient, read and write address generator and strobe fields) are handed to AddChannelRows
 * in this order, and FinishLayout is called once all rows are in.
 */
#include "ui/AddrGen.h"

#include <QCoreApplication>

namespace gc::ui {

TAddrGen::TAddrGen(Workspace& ws, Dialogs& d)
    : RegisterEditor(
          ws, d,
          QCoreApplication::translate("gc::ui::TAddrGen", "Установка адресных генераторов PFIR")) {
    AddChannelRows(
        {W("coef_ofsc"),      W("coef_modc"),    W("coef_repc"),     W("coef_sym"),
         W("coef_zerofr"),    W("agen_recr"),    W("agen_depd"),     W("agen_modd"),
         W("agen_togen"),     W("fragen_soff"),  W("fragen_srecr"),  W("fragen_sdepd"),
         W("fragen_stepn"),   W("fwagen_soff"),  W("fwagen_srecr"),  W("fwagen_sdepd"),
         W("fwagen_wrecrl"),  W("bragen_soff"),  W("bragen_srecr"),  W("bragen_sdepd"),
         W("bragen_stepn"),   W("bwagen_soff"),  W("bwagen_srecr"),  W("bwagen_sdepd"),
         W("bwagen_wrecrl"),  W("beragen_soff"), W("beragen_srecr"), W("beragen_sdepd"),
         W("beragen_stepn"),  W("bewagen_soff"), W("bewagen_srecr"), W("bewagen_sdepd"),
         W("bewagen_wrecrl"), W("fwa_strobe"),   W("bwa_strobe"),    W("beagen_rbypass")});
    // Called only after the rows are added, as in the other register editors.
    FinishLayout();
}

} // namespace gc::ui
