/*
 * Implements the generic register editor and the nine debug windows built on it. Each window
 * constructor turns field names into table rows while compiling, through consteval helpers that
 * also pick how a value is shown. It then adds per-channel and chip-wide rows in display order and
 * ends with FinishLayout. The base keeps each edit with its row, channel and display in edits_.
 * RefreshEdits formats store values into the edits, and Enter or leaving a typed-into edit runs
 * StoreAndRefresh, which parses them back, reshows them and emits ModelEdited.
 */
#include "ui/RegisterEditors.h"

#include "registers/RegisterFieldTable.h"
#include "ui/Accessibility.h"
#include "ui/FieldText.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>

namespace gc::ui {

namespace {

// Reached only when a window names a field the table does not have: stops compilation.
inline void NoSuchRegisterField() {}

// Runs only while compiling, as a linear search of the field table by exact name that returns the
// row index. An unknown name reaches the non-constexpr NoSuchRegisterField call, which constant
// evaluation cannot perform, so the build fails there and -1 is never produced.
consteval int FieldIndex(std::string_view name) {
    const FieldTable table = RegisterFieldTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return static_cast<int>(i);
    NoSuchRegisterField();
    return -1;
}

// The field lists below name their fields; the look-up happens while compiling.
consteval EditorField U(std::string_view name) {
    // U shows a field as an unsigned 16-bit value and S as a signed one; I32, Gain and Mhz cover
    // 32-bit integers and the two real formats.
    return {FieldIndex(name), FieldDisplay::Unsigned16};
}
consteval EditorField S(std::string_view name) {
    return {FieldIndex(name), FieldDisplay::Signed16};
}
consteval EditorField I32(std::string_view name) {
    return {FieldIndex(name), FieldDisplay::Int32};
}
consteval EditorField Gain(std::string_view name) {
    return {FieldIndex(name), FieldDisplay::Gain};
}
consteval EditorField Mhz(std::string_view name) {
    return {FieldIndex(name), FieldDisplay::Megahertz};
}

const char* const kChannelLetters[kFieldChannels] = {"A", "B", "C", "D"};

// tx_pat_gen and rcv_cksum sit in every channel record, but the table names channel A's only. An
// editor column per channel must reach that channel's own instance (the image packs each one),
// not four times channel A's.
FieldRow PerChannelRow(const FieldRow& row) {
    // A single-shape row counts as per-channel when its offset falls inside the first channel
    // record: from the start of ch up to, but not including, one record's size past it.
    constexpr std::size_t first = offsetof(RegisterFieldStore, ch);
    if (row.shape == ShapeSingle && row.offset >= first &&
        row.offset < first + sizeof(ChannelRecord)) {
        FieldRow r = row;
        r.shape = ShapeChannelRecord;
        return r;
    }
    return row;
}

} // namespace

RegisterEditor::RegisterEditor(Workspace& ws, Dialogs& dialogs, const QString& caption,
                               bool editable)
    : ModelWindow(ws, dialogs, caption), editable_(editable) {
    // grid_ starts without a parent; setWidget below gives it to the scroll area, which then owns
    // it.
    grid_ = new QWidget;
    layout_ = new QGridLayout(grid_);
    layout_->setHorizontalSpacing(6);
    layout_->setVerticalSpacing(2);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(grid_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void RegisterEditor::AddLabel(int gridRow, const QString& text) {
    layout_->addWidget(new QLabel(text, grid_), gridRow, 0);
}

QLineEdit* RegisterEditor::AddEdit(const FieldRow& row, int channel, FieldDisplay display,
                                   int gridRow, int gridColumn) {
    auto* edit = new QLineEdit(grid_);
    const QString field = QString::fromLatin1(row.name.data(), static_cast<int>(row.name.size()));
    // The edit's name is the field name, with the channel letter added for any shape but
    // ShapeSingle: such a field x at channel 3 becomes "x D".
    SetName(edit, row.shape == ShapeSingle
                      ? field
                      : QStringLiteral("%1 %2").arg(field, kChannelLetters[channel]));
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0000000000.000000")));
    // Editable windows filter their edits' events for Enter and focus loss; read-only ones only
    // lock the text and install no filter.
    if (editable_) {
        edit->installEventFilter(this);
    } else {
        edit->setReadOnly(true);
    }
    layout_->addWidget(edit, gridRow, gridColumn);
    edits_.push_back({edit, row, channel, display});
    return edit;
}

void RegisterEditor::AddChannelRows(std::initializer_list<EditorField> fields) {
    const FieldTable table = RegisterFieldTable();
    // The first per-channel call puts the A–D headers into row 0, which nextGridRow_ leaves free
    // by starting at 1.
    if (!hasChannelColumns_) {
        for (int c = 0; c < kFieldChannels; ++c)
            layout_->addWidget(new QLabel(kChannelLetters[c], grid_), 0, c + 1, Qt::AlignCenter);
        hasChannelColumns_ = true;
    }
    // Labels come first, one new row each, and the edits then revisit those rows column by column.
    // Two fields starting at row 5 give labels on rows 5 and 6 and edits at (5,1), (6,1), (5,2) up
    // to (6,4), leaving nextGridRow_ at 7.
    const int first = nextGridRow_;
    for (const EditorField& f : fields) {
        const FieldRow& row = table[f.row];
        AddLabel(nextGridRow_++,
                 QString::fromLatin1(row.name.data(), static_cast<int>(row.name.size())));
    }
    for (int c = 0; c < kFieldChannels; ++c) {
        // Looping channels outside fields makes edits_ hold all of channel A's fields, then all of
        // B's, and so on.
        int gridRow = first;
        for (const EditorField& f : fields)
            AddEdit(PerChannelRow(table[f.row]), c, f.display, gridRow++, c + 1);
    }
}

void RegisterEditor::AddChipRow(const QString& label, std::initializer_list<EditorField> fields) {
    const FieldTable table = RegisterFieldTable();
    // The label and every edit share one row; chip-wide edits all carry channel 0 and fill columns
    // from 1 rightwards.
    AddLabel(nextGridRow_, label);
    int column = 1;
    for (const EditorField& f : fields)
        AddEdit(table[f.row], 0, f.display, nextGridRow_, column++);
    ++nextGridRow_;
}

void RegisterEditor::AddChipRows(std::initializer_list<EditorField> fields) {
    const FieldTable table = RegisterFieldTable();
    for (const EditorField& f : fields) {
        const FieldRow& row = table[f.row];
        AddChipRow(QString::fromLatin1(row.name.data(), static_cast<int>(row.name.size())), {f});
    }
}

void RegisterEditor::FinishLayout() {
    // The stretch row below the last used row and the stretch column after the last used one keep
    // the fields packed top-left. Without channel columns the edits sit in column 1, so column 2
    // stretches.
    layout_->setRowStretch(nextGridRow_, 1);
    layout_->setColumnStretch(hasChannelColumns_ ? kFieldChannels + 1 : 2, 1);
    const QSize want = grid_->sizeHint();
    // 700 pixels applies only when there is no primary screen; otherwise the cap is four fifths of
    // the available height, so 1080 gives 864.
    int maxHeight = 700;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        maxHeight = screen->availableGeometry().height() * 4 / 5;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room is added for a vertical scroll bar and 4 pixels: a 380×1500 grid with a 17-pixel bar
    // under an 864 cap becomes a 401×864 window.
    resize(want.width() + scrollBar + 4, std::min(want.height() + 4, maxHeight));
}

QString RegisterEditor::Text(const Edit& e) const {
    const RegisterFieldStore& st = ws_.store;
    switch (e.display) {
    // The 16-bit casts keep the low 16 bits, so a stored 65535 shows as 65535 here and as -1 under
    // Signed16.
    case FieldDisplay::Unsigned16:
        return QString::number(static_cast<uint16_t>(ReadFieldInt(st, e.row, e.channel)));
    case FieldDisplay::Signed16:
        return QString::number(static_cast<int16_t>(ReadFieldInt(st, e.row, e.channel)));
    case FieldDisplay::Int32:
        return QString::number(static_cast<int32_t>(ReadFieldInt(st, e.row, e.channel)));
    case FieldDisplay::Gain:
        return Fixed(ReadFieldReal(st, e.row, e.channel), 5, 3);
    case FieldDisplay::Megahertz:
        return Fixed(ReadFieldReal(st, e.row, e.channel), 9, 6);
    }
    return {};
}

void RegisterEditor::RefreshEdits() {
    for (const Edit& e : edits_) {
        const QString text = Text(e);
        // An unchanged text is left alone, so the edit keeps its cursor and selection: a refresh
        // after a focus change must not disturb the edit the user is about to type into.
        if (e.edit->text() != text) e.edit->setText(text);
        // MarkShown is called even when the text was already right, so the baseline for
        // EditedSinceShown is always the latest refresh.
        MarkShown(e.edit);
    }
}

bool RegisterEditor::EditedSinceShown() const {
    return std::any_of(edits_.begin(), edits_.end(),
                       [](const Edit& e) { return ui::EditedSinceShown(e.edit); });
}

bool RegisterEditor::StoreEdits() {
    if (!editable_) return true;
    for (const Edit& e : edits_) {
        // Every edit is read back, not just the changed ones, so untouched fields are rewritten
        // with the values they show; edits after an unparsable text are not read.
        const auto value = ReadIntField(e.edit, dialogs_);
        if (!value) return false;
        WriteFieldInt(ws_.store, e.row, e.channel, *value);
    }
    return true;
}

void RegisterEditor::StoreAndRefresh() {
    // The error box of a failed store takes the focus from the edit, which would store again.
    if (storing_) return;
    // storing_ covers only StoreEdits, so a focus-out raised while the error box is open returns
    // at once instead of storing again.
    storing_ = true;
    const bool stored = StoreEdits();
    storing_ = false;
    // A bad text stays visible until it is corrected.
    if (!stored) return;
    // After a successful store, every edit is reformatted from the store, so it shows the stored
    // value rather than the typed text.
    RefreshEdits();
    Q_EMIT ModelEdited();
}

bool RegisterEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter both store and are consumed, so the line edit never sees them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StoreAndRefresh();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A context menu opening over the edit does not leave it. Leaving an edit that nobody
        // typed into stores nothing: its texts may be older than a sync choice made meanwhile.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            EditedSinceShown())
            StoreAndRefresh();
    }
    return ModelWindow::eventFilter(watched, event);
}

TGlobalReg::TGlobalReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Глобальные регистры")) {
    // All 25 global fields are chip-wide, one row each with the edit in column 1; no channel
    // headers appear, so FinishLayout stretches column 2.
    AddChipRows({U("en_ck_loss"),    U("pwr_dwn_fir_A"),  U("pwr_dwn_fir_B"),  U("pwr_dwn_fir_C"),
                 U("pwr_dwn_fir_D"), U("pwr_dwn_cic_AB"), U("pwr_dwn_cic_CD"), U("master_reset"),
                 U("soB_sync"),      U("one_shot"),       U("page"),           U("en_AO"),
                 U("en_AFS"),        U("en_BO"),          U("en_BFS"),         U("en_CO"),
                 U("en_CFS"),        U("en_DO"),          U("en_DFS"),         U("en_soB"),
                 U("ckp_A"),         U("ckp_B"),          U("ckp_C"),          U("ckp_D"),
                 U("sumin_clr")});
    FinishLayout();
}

TAddrGen::TAddrGen(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Установка адресных генераторов PFIR")) {
    // 36 fields per channel give 144 edits, stored and shown channel by channel.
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

TAGC::TAGC(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("AGC")) {
    AddChannelRows({U("gain_lsb"), U("gain_msb"), U("agc_freeze"), U("gain_rnd"), U("gain_half"),
                    U("agc_hold"), U("agc_gain_out"), U("agc_zmag"), U("agc_min"), U("agc_max"),
                    U("agc_zero_cnt"), U("agc_sat_cnt"), U("agc_thresh"), U("agc_Dblw"),
                    U("agc_Dabv"), U("agc_Dzro"), U("agc_Dsat")});
    FinishLayout();
}

TFirCont::TFirCont(Workspace& ws, Dialogs& d) : RegisterEditor(ws, d, QStringLiteral("FirCont")) {
    AddChannelRows({U("swap_wa_cnt"),    U("swap_ra_cnt"), U("swap_xmt"),       U("swap_cmplx"),
                    U("fir_fb"),         U("swap_fb"),     U("swap_rcv_tdly"),  U("acc_dly"),
                    U("acc_cnt"),        U("acc_dly0"),    U("acc_bypass"),     U("acc_enram"),
                    U("fir_shift"),      U("fir_xenq"),    U("fir_xeni"),       U("fir_half"),
                    U("fir_rnd20"),      U("fir_cmplx"),   U("fir_sync_cnt"),   U("fir_clk_cnt"),
                    U("fir_clk_cnt_en"), U("fir_test"),    U("fir_en_sync_cnt")});
    FinishLayout();
}

TCicAndMix::TCicAndMix(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("CIC и Mixer")) {
    AddChannelRows({U("cic_shift"),  U("cic_rrcv"),      U("xmt_5stg"),      U("cic_rshift"),
                    U("cic_2x"),     U("cic_xmt_d6stg"), U("cic_rcv_cross"), U("cic_rcv_full"),
                    U("cic_bypass"), U("mix_rcv_sel"),   U("mix_rcv_cmplx"), U("mix_inv_qsin"),
                    U("mix_qsin"),   U("mix_inv_qcos"),  U("mix_qcos"),      U("mix_inv_isin"),
                    U("mix_isin"),   U("mix_inv_icos"),  U("mix_icos"),      U("ncic"),
                    U("phase"),      U("freq_lsb"),      U("freq_mid"),      U("freq_msb")});
    // These chip rows come after the channel rows, so the headers already exist, and the _A to _D
    // fields land in columns 1 to 4 under the A to D headers, all with channel 0.
    AddChipRow(QStringLiteral("rcv_noise"),
               {U("rcv_noise_A"), U("rcv_noise_B"), U("rcv_noise_C"), U("rcv_noise_D")});
    AddChipRow(QStringLiteral("rinf_sel"),
               {U("rinf_sel_A"), U("rinf_sel_B"), U("rinf_sel_C"), U("rinf_sel_D")});
    FinishLayout();
}

TOutputForm::TOutputForm(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Выходной формат")) {
    // tx_pat_gen passes through PerChannelRow like every channel field, so each column can reach
    // its own channel's instance.
    AddChannelRows({U("routf_pins"), U("routf_bits"), U("routf_iqmux"), U("routf_pwrdown"),
                    U("routf_ctdm"), U("pwr_test"), U("tx_pat_gen")});
    FinishLayout();
}

TTransmit::TTransmit(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Transmit")) {
    // The sum_ fields use S and show signed 16-bit values; the toutf_ fields below show unsigned,
    // each in its own chip-wide row.
    AddChipRows({S("sum_selI"), S("sum_selQ"), S("sum_shift"), S("sum_ia"), S("sum_ib"),
                 S("sum_qa"), S("sum_qb"), S("sum_in"), S("sum_of_Ia"), S("sum_of_Ib"),
                 S("sum_of_Qa"), S("sum_of_Qb")});
    AddChipRows({U("toutf_hold_sync"), U("toutf_do"), U("toutf_co"), U("toutf_bo"),
                 U("toutf_rnd_AB"), U("toutf_offsetbin"), U("toutf_halfcmplx_AB"), U("toutf_hold"),
                 U("toutf_rnd_CD"), U("toutf_quiet_CD"), U("toutf_halfcmplx_CD"), U("toutf_xmt_CD"),
                 U("toutf_sumin"), U("toutf_xmt_AB")});
    FinishLayout();
}

TTimerAndPM::TTimerAndPM(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Timer and Power Meter")) {
    // pwr_meter_lsb and pwr_meter_msb show signed, while pwr_meter_trig and pwr_integ show
    // unsigned; the chip rows below continue the same grid.
    AddChannelRows({S("pwr_meter_lsb"), S("pwr_meter_msb"), U("pwr_meter_trig"), U("pwr_integ")});
    AddChipRows({U("gen_timer"), U("rinf_zpad"), U("rinf_diag"), U("gen_timer_test"),
                 U("gen_timer_sync"), U("cksum_sync_front"), U("rinf_zpad_sync")});
    FinishLayout();
}

// Passing false makes the window read-only. Its lists give 22 per-channel fields, so 88 edits,
// plus 11 chip-wide ones, so EditCount() returns 99.
TPseudoReg::TPseudoReg(Workspace& ws, Dialogs& d)
    : RegisterEditor(ws, d, QStringLiteral("Pseudo Registers"), false) {
    // Shown in the order of the table, each per-channel value under its channel.
    AddChannelRows({U("fir_dec"), U("fir_int"), U("fir_diff"), U("fir_nchan")});
    AddChipRows({U("rin_cmplx"), U("rin_rate"), U("routf_tdm"), U("tinf_tdm")});
    AddChannelRows({U("tinf_cmplx"), U("tinf_fs_dly")});
    AddChipRows({U("tout_cmplx"), U("tout_res"), U("tout_nsig"), U("tout_rate"), U("tout_sumin"),
                 U("splitiq")});
    AddChannelRows({U("bypass_mix"), U("bypass_cic"), U("bypass_fir"), U("pins"), U("bits"),
                    U("cic_int"), U("cic_dec"), Gain("gain")});
    // fck and freq show as Megahertz, gain as Gain, and sumtap as a signed 32-bit value.
    AddChipRows({Mhz("fck")});
    AddChannelRows({Mhz("freq"), U("fir_sym"), U("xmt"), U("powerdown"), U("coefsym"), U("ncoefs"),
                    U("maxtap"), I32("sumtap")});
    FinishLayout();
}

} // namespace gc::ui
