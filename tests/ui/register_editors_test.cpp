/*
 * Drives the register editor windows through their line edits and checks both the shared Workspace
 * store and what the edits show. Each test builds a fresh Workspace and a dialogs object and
 * constructs one editor over them. It fills the edits with RefreshEdits or show, then sends key
 * and focus events straight to the edits. Parse errors are counted through the dialogs object
 * instead of real message boxes. ChangedFields compares two copies of the store across the whole
 * register field table, so a test can prove that only the intended fields moved.
 */
#include "ui/AGC.h"
#include "ui/AddrGen.h"
#include "ui/CicAndMix.h"
#include "ui/FirCont.h"
#include "ui/GlobalReg.h"
#include "ui/OutputForm.h"
#include "ui/PseudoReg.h"
#include "ui/RegisterEditor.h"
#include "ui/TimerAndPM.h"
#include "ui/Transmit.h"

#include "registers/RegisterFieldTable.h"
#include "ui/support/UiTest.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace gc;
using namespace gc::ui;
using gc::ui::test::Find;
using gc::ui::test::ScriptedDialogs;

namespace {

// Sends the Return press directly to the edit, so the editor reacts without the window being shown
// or focused.
void PressEnter(QLineEdit* edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
}

// Delivers a FocusOut straight to the edit, which runs the editor's store-on-focus-loss path
// without moving real focus.
void LoseFocus(QLineEdit* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

// Types `text` into the edit named `name` and presses Enter there.
void Enter(QWidget* window, const QString& name, const QString& text) {
    // ASSERT_NE in a void helper returns only from this helper, so the calling test goes on with a
    // recorded failure.
    QLineEdit* e = Find<QLineEdit>(window, name);
    ASSERT_NE(e, nullptr);
    e->setText(text);
    PressEnter(e);
}

// "name channel" of every table field whose value differs between the two stores.
QStringList ChangedFields(const RegisterFieldStore& a, const RegisterFieldStore& b) {
    QStringList changed;
    // Covers every channel of every table row, so a change in any one of them is reported, for
    // example "sum_qb 0" for channel 0. Values are compared as reals read through ReadFieldReal.
    for (const FieldRow& row : RegisterFieldTable())
        for (int c = 0; c < FieldChannelCount(row); ++c)
            if (ReadFieldReal(a, row, c) != ReadFieldReal(b, row, c))
                changed << QStringLiteral("%1 %2").arg(row.name.data()).arg(c);
    return changed;
}

using Factory = std::function<std::unique_ptr<RegisterEditor>(Workspace&, Dialogs&)>;
// Lets one table of cases hold different editor classes behind the single Factory signature.
template <typename T> Factory Make() {
    return [](Workspace& ws, Dialogs& d) { return std::make_unique<T>(ws, d); };
}

// A fresh default Workspace per test; several expectations rely on its default values, such as
// agc_freeze D reading "1".
struct Fixture {
    Workspace ws;
    ScriptedDialogs dialogs;
};

} // namespace

TEST(RegisterEditors, CaptionsEditCountsAndUniqueNames) {
    struct Case {
        Factory make;
        const char* caption;
        int edits;
        const char* someName;
    };
    // Each case gives the window caption, the expected number of line edits and one accessible
    // name that must be among them.
    const Case cases[] = {
        {Make<TGlobalReg>(), "Глобальные регистры", 25, "en_ck_loss"},
        {Make<TAddrGen>(), "Установка адресных генераторов PFIR", 144, "coef_ofsc A"},
        {Make<TAGC>(), "AGC", 68, "agc_Dsat D"},
        {Make<TFirCont>(), "FirCont", 92, "fir_en_sync_cnt B"},
        {Make<TCicAndMix>(), "CIC и Mixer", 104, "rcv_noise_B"},
        {Make<TOutputForm>(), "Выходной формат", 28, "tx_pat_gen D"},
        {Make<TTransmit>(), "Transmit", 26, "toutf_xmt_AB"},
        {Make<TTimerAndPM>(), "Timer and Power Meter", 23, "pwr_integ C"},
        {Make<TPseudoReg>(), "Pseudo Registers", 99, "fck"},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the editors from sharing a store.
        Fixture f;
        const auto w = c.make(f.ws, f.dialogs);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        const auto edits = w->findChildren<QLineEdit*>();
        EXPECT_EQ(edits.size(), c.edits);
        // The child QLineEdit count must agree with what the editor itself reports through
        // EditCount.
        EXPECT_EQ(w->EditCount(), c.edits);
        QSet<QString> names;
        for (const QLineEdit* e : edits) {
            EXPECT_FALSE(e->accessibleName().isEmpty());
            names.insert(e->accessibleName());
        }
        // A set as large as the edit count proves every accessible name is unique, which lookups
        // through Find depend on.
        EXPECT_EQ(names.size(), c.edits);
        EXPECT_TRUE(names.contains(QString::fromLatin1(c.someName)));
    }
}

TEST(RegisterEditors, ShowingFillsEveryEdit) {
    Fixture f;
    // Only channel C is cleared, so the check on D shows the other channels keep their defaults.
    f.ws.store.ch[2].agc_freeze = 0;
    TAGC w(f.ws, f.dialogs);
    // show() alone, with no RefreshEdits call, must fill the edits.
    w.show();
    EXPECT_EQ(Find<QLineEdit>(&w, "agc_freeze C")->text(), "0");
    EXPECT_EQ(Find<QLineEdit>(&w, "agc_freeze D")->text(), "1");
    EXPECT_EQ(Find<QLineEdit>(&w, "gain_half A")->text(),
              "65535"); // -1 in a signed field, shown unsigned
    EXPECT_EQ(Find<QLineEdit>(&w, "gain_rnd B")->text(), "4");
}

// 65535 and -1 both store 0xffff; the row's display decides how it reads back.
TEST(RegisterEditors, EnterStoresLow16BitsAndShowsThemSignedOrUnsigned) {
    struct Case {
        Factory make;
        const char* name;
        const char* typed;
        const char* shown;
        std::function<int(const RegisterFieldStore&)> field;
    };
    const Case cases[] = {
        {Make<TAGC>(), "agc_hold B", "-1", "65535",
         [](const RegisterFieldStore& s) { return int(s.ch[1].agc_hold); }},
        {Make<TAGC>(), "agc_hold B", "65535", "65535",
         [](const RegisterFieldStore& s) { return int(s.ch[1].agc_hold); }},
        {Make<TTransmit>(), "sum_ia", "65535", "-1",
         [](const RegisterFieldStore& s) { return int(uint16_t(s.sum_ia)); }},
        {Make<TTimerAndPM>(), "pwr_meter_lsb C", "65535", "-1",
         [](const RegisterFieldStore& s) { return int(uint16_t(s.ch[2].pwr_meter_lsb)); }},
        {Make<TGlobalReg>(), "page", "-1", "65535",
         [](const RegisterFieldStore& s) { return int(uint16_t(s.page)); }},
        {Make<TCicAndMix>(), "rinf_sel_D", "-1", "65535",
         [](const RegisterFieldStore& s) { return int(s.rinf_sel_D); }},
        {Make<TAddrGen>(), "coef_ofsc A", "70000", "4464",
         [](const RegisterFieldStore& s) { return int(s.ch[0].coef_ofsc) + 65536; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" <- ") + c.typed);
        Fixture f;
        const auto w = c.make(f.ws, f.dialogs);
        w->RefreshEdits();
        Enter(w.get(), c.name, c.typed);
        // In every other case the stored bits are 0xffff whether -1 or 65535 was typed; the
        // uint16_t casts in the lambdas normalise the signed fields before comparing.
        EXPECT_EQ(c.field(f.ws.store), c.typed == std::string("70000") ? 70000 : 0xffff);
        EXPECT_EQ(Find<QLineEdit>(w.get(), c.name)->text(), c.shown);
        EXPECT_TRUE(f.dialogs.errors.isEmpty());
    }
}

TEST(RegisterEditors, FocusLossStoresAndShowsTheStoredValue) {
    Fixture f;
    TCicAndMix w(f.ws, f.dialogs);
    w.RefreshEdits();
    QLineEdit* e = Find<QLineEdit>(&w, "freq_mid C");
    // Surrounding spaces, a plus sign and leading zeros are accepted, and the edit is rewritten
    // with the stored value.
    e->setText(" +0012 ");
    LoseFocus(e);
    EXPECT_EQ(f.ws.store.cic[2].freq_mid, 12);
    EXPECT_EQ(e->text(), "12");
}

TEST(RegisterEditors, ABadTextStoresTheEditsBeforeItAndStaysVisible) {
    Fixture f;
    TAGC w(f.ws, f.dialogs);
    w.RefreshEdits();
    // Table order is channel by channel: A's rows, then B's, ...
    Find<QLineEdit>(&w, "agc_Dsat A")->setText("11");
    Find<QLineEdit>(&w, "agc_min B")->setText("22");
    Find<QLineEdit>(&w, "agc_max B")->setText("abc");
    Find<QLineEdit>(&w, "agc_min D")->setText("33");
    // Enter in one edit stores every edit in table order and stops at the first text that fails to
    // parse. agc_Dsat A and agc_min B come before agc_max B and are stored; agc_min D comes after
    // it and stays 0.
    PressEnter(Find<QLineEdit>(&w, "agc_min D"));

    EXPECT_EQ(f.ws.store.ch[0].agc_Dsat, 11);
    EXPECT_EQ(f.ws.store.ch[1].agc_min, 22);
    EXPECT_EQ(f.ws.store.ch[3].agc_min, 0);
    // Exactly one error, for the one bad text.
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_EQ(f.dialogs.errors[0], "'abc' is not a valid integer value");
    // No refresh: what was typed stays.
    EXPECT_EQ(Find<QLineEdit>(&w, "agc_max B")->text(), "abc");
    EXPECT_EQ(Find<QLineEdit>(&w, "agc_min D")->text(), "33");

    // The error repeats until the text is corrected.
    LoseFocus(Find<QLineEdit>(&w, "agc_min D"));
    // Focus loss reruns the store pass, meets "abc" again and reports a second error.
    EXPECT_EQ(f.dialogs.errors.size(), 2);
    Find<QLineEdit>(&w, "agc_max B")->setText("5");
    // Once the bad text is corrected, Enter stores through to channel D, including the 33 typed
    // earlier, with no new error.
    PressEnter(Find<QLineEdit>(&w, "agc_max B"));
    EXPECT_EQ(f.dialogs.errors.size(), 2);
    EXPECT_EQ(f.ws.store.ch[1].agc_max, 5);
    EXPECT_EQ(f.ws.store.ch[3].agc_min, 33);
}

namespace {

// An error box that takes the focus from the edit, as a modal box does.
class FocusStealingDialogs final : public Dialogs {
  public:
    // The edit that Error sends a FocusOut to; while it is null, Error only counts.
    QLineEdit* edit = nullptr;
    int errors = 0;
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    void Error(QWidget*, const QString&) override {
        ++errors;
        if (edit != nullptr) LoseFocus(edit);
    }
    // Does nothing, so no dialog can block a test.
    void RunModal(QDialog*) override {}
};

} // namespace

// Error sends a FocusOut to the same edit while the store is still running. The count of one shows
// this nested focus loss does not start a second store and a second error. The unparsable "1.5"
// also stays in the edit.
TEST(RegisterEditors, TheErrorBoxTakingTheFocusDoesNotStoreAgain) {
    Workspace ws;
    FocusStealingDialogs dialogs;
    TFirCont w(ws, dialogs);
    w.RefreshEdits();
    dialogs.edit = Find<QLineEdit>(&w, "acc_cnt B");
    dialogs.edit->setText("1.5");
    PressEnter(dialogs.edit);
    EXPECT_EQ(dialogs.errors, 1);
    EXPECT_EQ(dialogs.edit->text(), "1.5");
}

TEST(RegisterEditors, MovingTheFocusStoresAndKeepsTheNextEditAsItIs) {
    Fixture f;
    TOutputForm w(f.ws, f.dialogs);
    w.show();
    // Makes the window active so that setFocus really moves the focus and focus events reach the
    // edits.
    QApplication::setActiveWindow(&w);
    QLineEdit* from = Find<QLineEdit>(&w, "routf_bits A");
    QLineEdit* to = Find<QLineEdit>(&w, "routf_bits B");
    from->setFocus(Qt::OtherFocusReason);
    from->setText("12");
    to->setCursorPosition(0);
    // Moving the focus to `to` makes `from` lose it, which stores 12 into channel A.
    to->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(f.ws.store.ch[0].routf_bits, 12);
    EXPECT_EQ(to->text(), "8");
    EXPECT_EQ(to->cursorPosition(), 0); // an unchanged text is not set again
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
}

// Typing into the C column must reach ch[2] only; channel A keeps 0 in the store and in its edit.
TEST(RegisterEditors, TxPatGenColumnsReachTheirOwnChannel) {
    Fixture f;
    TOutputForm w(f.ws, f.dialogs);
    w.RefreshEdits();
    Enter(&w, "tx_pat_gen C", "3");
    EXPECT_EQ(f.ws.store.ch[2].tx_pat_gen, 3);
    EXPECT_EQ(f.ws.store.ch[0].tx_pat_gen, 0);
    EXPECT_EQ(Find<QLineEdit>(&w, "tx_pat_gen A")->text(), "0");
    EXPECT_EQ(Find<QLineEdit>(&w, "tx_pat_gen C")->text(), "3");
}

TEST(RegisterEditors, SumRowsStoreIntoTheirOwnFieldsOnly) {
    Fixture f;
    // Non-default values in neighbouring Transmit fields would show up in ChangedFields if the
    // store pass rewrote them.
    f.ws.store.toutf_hold_sync = 7;
    f.ws.store.toutf_xmt_AB = -1;
    const RegisterFieldStore before = f.ws.store;
    TTransmit w(f.ws, f.dialogs);
    w.RefreshEdits();
    Enter(&w, "sum_qb", "-5");
    Enter(&w, "sum_of_Ia", "300");
    EXPECT_EQ(f.ws.store.sum_qb, -5);
    EXPECT_EQ(f.ws.store.sum_of_Ia, 300);
    EXPECT_EQ(Find<QLineEdit>(&w, "sum_qb")->text(), "-5");
    // toutf_xmt_AB holds -1 but is shown through an unsigned display.
    EXPECT_EQ(Find<QLineEdit>(&w, "toutf_xmt_AB")->text(), "65535");

    // Everything but the two sum_ fields is as it was.
    EXPECT_EQ(ChangedFields(before, f.ws.store),
              QStringList({QStringLiteral("sum_qb 0"), QStringLiteral("sum_of_Ia 0")}));
}

TEST(RegisterEditors, PseudoRegistersShowTheirOwnFieldsAndNeverStore) {
    Fixture f;
    RegisterFieldStore& s = f.ws.store;
    s.tout_sumin = 7;
    s.splitiq = 1;
    s.bypass_mix = {2, 0, 0, 0};
    // Values beyond 16 bits, up to the 32-bit limit, must be shown in full.
    s.sumtap = {100000, -70000, 2147483647, -1};
    s.gain = {1.5f, 0.0625f, 0.0f, 123.456f};
    s.fck = 80.0f;
    s.freq = {-12.5f, 0.0f, 0.0f, 1.0f};
    TPseudoReg w(f.ws, f.dialogs);
    w.RefreshEdits();
    EXPECT_EQ(Find<QLineEdit>(&w, "tout_sumin")->text(), "7");
    EXPECT_EQ(Find<QLineEdit>(&w, "splitiq")->text(), "1");
    EXPECT_EQ(Find<QLineEdit>(&w, "bypass_mix A")->text(), "2");
    EXPECT_EQ(Find<QLineEdit>(&w, "sumtap A")->text(), "100000");
    EXPECT_EQ(Find<QLineEdit>(&w, "sumtap B")->text(), "-70000");
    EXPECT_EQ(Find<QLineEdit>(&w, "sumtap C")->text(), "2147483647");
    EXPECT_EQ(Find<QLineEdit>(&w, "sumtap D")->text(), "-1");
    // gain is shown with three decimals, so 0.0625 reads "0.063".
    EXPECT_EQ(Find<QLineEdit>(&w, "gain A")->text(), "1.500");
    EXPECT_EQ(Find<QLineEdit>(&w, "gain B")->text(), "0.063");
    EXPECT_EQ(Find<QLineEdit>(&w, "gain D")->text(), "123.460"); // 5 significant digits
    // fck and freq are shown with six decimals.
    EXPECT_EQ(Find<QLineEdit>(&w, "fck")->text(), "80.000000");
    EXPECT_EQ(Find<QLineEdit>(&w, "freq A")->text(), "-12.500000");
    // ncoefs is not set in this test; the 127 comes from the fixture's store.
    EXPECT_EQ(Find<QLineEdit>(&w, "ncoefs B")->text(), "127");

    const RegisterFieldStore before = s;
    // fir_dec is read-only here. Setting its text in code, pressing Enter and losing focus must
    // still leave every field in the store unchanged.
    QLineEdit* e = Find<QLineEdit>(&w, "fir_dec A");
    EXPECT_TRUE(e->isReadOnly());
    e->setText("9");
    PressEnter(e);
    LoseFocus(e);
    EXPECT_TRUE(ChangedFields(before, s).isEmpty());
}
