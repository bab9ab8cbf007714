/*
 * Builds the debug column as three stacked parts: the generator's fields and filter buttons, the
 * chip-file buttons with their count panels, and one button per row of kDebugWindows. The column
 * does no work of its own. Each click or toggle leaves as a signal (KindChosen, ObkatkaClicked,
 * ChirpToggled, ActionClicked, WindowAsked) for its owner to act on. Show copies the selected
 * channel's settings into the widgets. ShowSums, ShowPrgCounts and ShowComparisonCount are written
 * separately, when an action produces those results.
 */
#include "ui/DebugPanel.h"

#include "filters/FilterGenerator.h"
#include "ui/Accessibility.h"
#include "ui/CommitEdit.h"
#include "ui/CoreText.h"
#include "ui/DebugWindows.h"
#include "ui/FieldText.h"
#include "ui/PanelColour.h"
#include "ui/ShowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace gc::ui {

namespace {

// The captions and accessible names of the four sum fields, in the order sums_ and ShowSums use.
const char* const kSums[4] = {"I", "Q", "II", "QQ"};
constexpr int kSpacing = 3; // the column is packed tight to fit beside the settings

// Every part lays itself out with this grid: no margins and the same tight spacing as the stack of
// parts, so the three parts line up as one column.
QGridLayout* Grid(QWidget* part) {
    auto* g = new QGridLayout(part);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(kSpacing);
    return g;
}

// A count panel: red when the count is not 0, the window's normal colour otherwise.
void ShowCount(QLineEdit* panel, int count) {
    panel->setText(QString::number(count));
    // A zero count sets the palette's Window colour explicitly rather than leaving the colour
    // alone, so a panel that was red turns back once its count drops to 0.
    SetPanelColour(panel,
                   count != 0 ? QColor(Qt::red) : QApplication::palette().color(QPalette::Window));
}

} // namespace

DebugPanel::DebugPanel(QWidget* parent) : MainPanel(parent) {
    // Top to bottom: the generator, the chip files, then the window buttons.
    Stack({BuildGenerator(), BuildChipFiles(), BuildWindowButtons()}, kSpacing);
}

QWidget* DebugPanel::BuildGenerator() {
    auto* part = new QWidget(this);
    QStringList kinds;
    // The list's items follow kGeneratedFilterTypeNames, so the index that KindChosen passes on is
    // a place in that table.
    for (MessageCode k : kGeneratedFilterTypeNames)
        kinds << CoreText(k);
    kind_ = List(part, kinds, tr("Тип фильтра"));
    connect(kind_, &QComboBox::currentIndexChanged, this, &DebugPanel::KindChosen);
    n_ = Field(part, QStringLiteral("N"), EditKey::NumTaps, CommitEdit::Kind::Int);
    obkatka_ = new QCheckBox(QStringLiteral("O"), part);
    SetName(obkatka_, QStringLiteral("O"));
    connect(obkatka_, &QCheckBox::toggled, this, &DebugPanel::ObkatkaClicked);
    deviation_ = Field(part, tr("Девиация"), EditKey::Deviation, CommitEdit::Kind::Int);
    // All four sum fields commit under the one key EditKey::ChirpSum; only their place in sums_
    // tells them apart.
    for (size_t i = 0; i < 4; ++i)
        sums_[i] =
            Field(part, QString::fromLatin1(kSums[i]), EditKey::ChirpSum, CommitEdit::Kind::Int);
    chirp_ = new QCheckBox(tr("ЛЧМ"), part);
    SetName(chirp_, tr("ЛЧМ"));
    connect(chirp_, &QCheckBox::toggled, this, &DebugPanel::ChirpToggled);
    sckDiv_ = Field(part, QStringLiteral("sck_div"), EditKey::SckDiv, CommitEdit::Kind::Int);
    scale_ = Field(part, tr("масштаб Fir"), EditKey::ScaleFir, CommitEdit::Kind::Real);

    auto* g = Grid(part);
    g->addWidget(kind_, 0, 0, 1, 3);
    g->addWidget(Label(part, QStringLiteral("N")), 1, 0);
    g->addWidget(n_, 1, 1);
    g->addWidget(obkatka_, 1, 2);
    g->addWidget(deviation_, 2, 0, 1, 2);
    g->addWidget(Label(part, tr("Гц")), 2, 2);
    // The sum with index i sits on row 3 + i. For example, QQ (i = 3) lands on row 6, just above
    // the chirp box on row 7.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(Label(part, QString::fromLatin1(kSums[i])), 3 + i, 0);
        g->addWidget(sums_[static_cast<size_t>(i)], 3 + i, 1, 1, 2);
    }
    g->addWidget(chirp_, 7, 0, 1, 3);
    g->addWidget(Label(part, QStringLiteral("sck_div")), 8, 0);
    g->addWidget(sckDiv_, 8, 1, 1, 2);
    g->addWidget(Label(part, tr("масштаб Fir")), 9, 0);
    g->addWidget(scale_, 9, 1, 1, 2);
    g->addWidget(ActionButton(part, QStringLiteral("WriteFilter"), DebugAction::WriteFilter), 10, 0,
                 1, 3);
    g->addWidget(ActionButton(part, QStringLiteral("DFDP->Filter"), DebugAction::DfdpToFilter), 11,
                 0, 1, 3);
    return part;
}

QWidget* DebugPanel::BuildChipFiles() {
    auto* part = new QWidget(this);
    order_ = Readout(part, tr("Write *.prg: порядок"));
    sequencing_ = Readout(part, tr("Write *.prg: последовательность"));
    comparison_ = Readout(part, tr("Comp: различия"));
    auto* g = Grid(part);
    g->addWidget(ActionButton(part, QStringLiteral("Write *.tbl"), DebugAction::WriteTable), 0, 0,
                 1, 2);
    g->addWidget(ActionButton(part, QStringLiteral("Read *tbl"), DebugAction::ReadTable), 1, 0, 1,
                 2);
    g->addWidget(ActionButton(part, QStringLiteral("Write *.prg"), DebugAction::WritePrg), 2, 0, 1,
                 2);
    // The two prg counts share row 3, right under "Write *.prg", whose results they show.
    g->addWidget(order_, 3, 0);
    g->addWidget(sequencing_, 3, 1);
    g->addWidget(ActionButton(part, QStringLiteral("WriteCmdFile"), DebugAction::WriteCmdFile), 4,
                 0, 1, 2);
    g->addWidget(ActionButton(part, QStringLiteral("gc101->prg"), DebugAction::Gc101ToPrg), 5, 0, 1,
                 2);
    g->addWidget(ActionButton(part, QStringLiteral("Read  BeRam"), DebugAction::ReadBeRam), 6, 0, 1,
                 2);
    g->addWidget(ActionButton(part, QStringLiteral("Comp"), DebugAction::Compare), 7, 0);
    g->addWidget(comparison_, 7, 1);
    g->addWidget(ActionButton(part, tr("Сравнить…"), DebugAction::CompareFile), 8, 0, 1, 2);
    return part;
}

QWidget* DebugPanel::BuildWindowButtons() {
    auto* part = new QWidget(this);
    auto* g = Grid(part);
    // The buttons fill two columns row by row: index i goes to row i / 2 and column i % 2. The ten
    // rows therefore make five lines, and index 7 lands at row 3, column 1.
    for (int i = 0; i < static_cast<int>(kDebugWindows.size()); ++i) {
        const DebugWindowRow& row = kDebugWindows[static_cast<size_t>(i)];
        QPushButton* b =
            Button(part, QString::fromLatin1(row.caption), QString::fromLatin1(row.name));
        g->addWidget(b, i / 2, i % 2);
        // Only the row's index leaves the panel; the receiver looks the window up in kDebugWindows
        // by it.
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT WindowAsked(i); });
    }
    return part;
}

QPushButton* DebugPanel::ActionButton(QWidget* in, const QString& caption, DebugAction action) {
    // The caption serves as both the button's text and its accessible name.
    QPushButton* b = Button(in, caption, caption);
    connect(b, &QPushButton::clicked, this, [this, action] { Q_EMIT ActionClicked(action); });
    return b;
}

// The sums, the chirp box and the count panels are left alone here; they keep what their own Show
// methods last wrote.
void DebugPanel::Show(const ChannelView& v) {
    const DdcSettings& s = v.settings;
    SetIndexQuietly(kind_, s.IndexFilter);
    n_->Show(QString::number(s.NumTapsFilter));
    deviation_->Show(QString::number(s.Deviation));
    {
        // The blocker keeps the set state from emitting toggled, so showing a stored value is not
        // taken as a click that changes the settings.
        const QSignalBlocker block(obkatka_);
        obkatka_->setChecked(s.Obkatka != 0);
    }
    sckDiv_->Show(QString::number(s.sck_div));
    scale_->Show(Fixed(s.scaleFir, 3, 2));
}

bool DebugPanel::ReadN(int32_t& n, Dialogs& dialogs) const {
    return ReadField(n_, n, dialogs);
}

bool DebugPanel::ChirpChecked() const {
    return chirp_->isChecked();
}

void DebugPanel::ShowSums(const std::array<QString, 4>& sums) {
    for (size_t i = 0; i < sums.size(); ++i)
        sums_[i]->Show(sums[i]);
}

void DebugPanel::ShowPrgCounts(int order, int sequencing) {
    ShowCount(order_, order);
    ShowCount(sequencing_, sequencing);
}

void DebugPanel::ShowComparisonCount(int count) {
    // Zero and above are real counts (zero in the normal colour); any negative number, such as -1,
    // means nothing was compared.
    if (count >= 0) {
        ShowCount(comparison_, count);
        return;
    }
    // Nothing compared: no count, and no colour that would read as one.
    comparison_->setText(tr("нет таблицы"));
    SetPanelColour(comparison_, QApplication::palette().color(QPalette::Window));
}

} // namespace gc::ui
