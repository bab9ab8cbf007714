/*
 * Builds the main window's channel panel from two boxes: the channel enables with the debug
 * switches, sync_mode, TDM and Overall Gain beside them, and the channel, ADC input and port
 * selectors. The engineer's actions leave the panel as ChannelChosen, AdcChosen, EnablesClicked,
 * SyncModeChosen, TdmClicked and ApplyToAllClicked. Show writes a computed ChannelView back into
 * the widgets with their signals blocked, so a refresh does not come back as a user action.
 * Enables and Tdm read the current state of the boxes.
 */
#include "ui/ChannelsPanel.h"

#include "ui/Accessibility.h"
#include "ui/CommitEdit.h"
#include "ui/FieldText.h"
#include "ui/ShowHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace gc::ui {

namespace {

// A checkable button of an exclusive group (channel, ADC input).
QPushButton* Exclusive(QPushButton* b, QButtonGroup* group, int id) {
    // Checking one button of a group unchecks the one checked before it.
    b->setCheckable(true);
    b->setMaximumWidth(32);
    group->addButton(b, id);
    return b;
}

} // namespace

ChannelsPanel::ChannelsPanel(QWidget* parent) : MainPanel(parent) {
    // Channel enables and the debug switches beside them.
    QGroupBox* enableBox = Box(tr("Включенные каналы"));
    auto* eg = new QGridLayout(enableBox);
    // QT_TR_NOOP only marks the captions; they are translated later, by tr() when the labels are
    // made.
    static const char* const kEnableCaptions[kChannels] = {QT_TR_NOOP("А"), QT_TR_NOOP("B"),
                                                           QT_TR_NOOP("C"), QT_TR_NOOP("D")};
    for (int c = 0; c < kChannels; ++c) {
        auto* box = new QCheckBox(enableBox);
        // The accessible name uses the Latin letter computed from 'A' + c, whatever the caption
        // shows.
        SetName(box, tr("Включенные каналы: %1").arg(QChar('A' + c)));
        enables_[static_cast<size_t>(c)] = box;
        eg->addWidget(Label(enableBox, tr(kEnableCaptions[c])), 0, c, Qt::AlignHCenter);
        eg->addWidget(box, 1, c, Qt::AlignHCenter);
        connect(box, &QCheckBox::toggled, this, &ChannelsPanel::EnablesClicked);
    }
    enbWrite_ = new QCheckBox(QStringLiteral("EnbWrite"), enableBox);
    SetName(enbWrite_, QStringLiteral("EnbWrite"));
    // EnbWrite is shown checked and cannot be changed; SetModule disables it again.
    enbWrite_->setChecked(true);
    enbWrite_->setEnabled(false);
    DebugOnly(enbWrite_);
    // The list index equals the sync_mode value, which Show relies on when it selects item
    // s.sync_mode.
    syncMode_ = List(enableBox, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                     QStringLiteral("sync_mode"), true);
    tdm_ = new QCheckBox(tr("Режим TDM"), enableBox);
    SetName(tdm_, tr("Режим TDM"));
    DebugOnly(tdm_);
    overallGain_ = Field(enableBox, QStringLiteral("Overall Gain"), EditKey::OverallGain,
                         CommitEdit::Kind::Real, true);
    eg->addWidget(enbWrite_, 0, 4);
    eg->addWidget(Label(enableBox, QStringLiteral("sync_mode"), true), 0, 5);
    eg->addWidget(syncMode_, 0, 6);
    eg->addWidget(tdm_, 1, 4);
    eg->addWidget(Label(enableBox, QStringLiteral("Overall Gain"), true), 1, 5);
    eg->addWidget(overallGain_, 1, 6);
    connect(syncMode_, &QComboBox::currentIndexChanged, this, &ChannelsPanel::SyncModeChosen);
    connect(tdm_, &QCheckBox::toggled, this, &ChannelsPanel::TdmClicked);

    // Channel selection, ADC input and port.
    QGroupBox* channelBox = Box();
    auto* chg = new QGridLayout(channelBox);
    chg->addWidget(Label(channelBox, tr("Канал")), 0, 0);
    auto* channelGroup = new QButtonGroup(this);
    for (int c = 0; c < kChannels; ++c) {
        const QString letter(QChar('A' + c));
        QPushButton* b =
            Exclusive(Button(channelBox, letter, tr("Канал: ") + letter), channelGroup, c);
        channels_[static_cast<size_t>(c)] = b;
        chg->addWidget(b, 0, 1 + c);
        // toggled, not clicked: the accessibility bridge's "toggle" action only toggles.
        connect(b, &QPushButton::toggled, this, [this, c](bool on) {
            // Switching from A to C toggles A off and C on; only the button turned on emits, so
            // ChannelChosen(2) is sent once.
            if (on) Q_EMIT ChannelChosen(c);
        });
    }
    QPushButton* applyAll = Button(channelBox, tr("Применить ко всем "), tr("Применить ко всем"));
    chg->addWidget(applyAll, 0, 5, 1, 2);
    connect(applyAll, &QPushButton::clicked, this, &ChannelsPanel::ApplyToAllClicked);
    chg->addWidget(Label(channelBox, tr("АЦП")), 1, 0);
    auto* adcGroup = new QButtonGroup(this);
    // Inputs 2 and 3 are created here but hidden by SetModule for modules without them.
    for (int a = 0; a < 4; ++a) {
        QPushButton* b =
            Exclusive(Button(channelBox, QString::number(a), tr("АЦП: %1").arg(a)), adcGroup, a);
        adcs_[static_cast<size_t>(a)] = b;
        chg->addWidget(b, 1, 1 + a);
        connect(b, &QPushButton::toggled, this, [this, a](bool on) {
            if (on) Q_EMIT AdcChosen(a);
        });
    }
    QLabel* portLabel = nullptr;
    // The port list is disabled, so it only displays the port computed by a refresh.
    port_ = List(channelBox, {"AI", "BI", "CI", "DI"}, tr("Порт"), false, &portLabel);
    port_->setEnabled(false);
    chg->addWidget(portLabel, 1, 5);
    chg->addWidget(port_, 1, 6);

    Stack({enableBox, channelBox});
}

void ChannelsPanel::SetModule(const ModuleInfo& module) {
    enbWrite_->setEnabled(false);
    // Hidden ADC buttons stay in their group; Show can still check one if InpADC holds 2 or 3.
    adcs_[2]->setVisible(module.adcInputs23);
    adcs_[3]->setVisible(module.adcInputs23);
}

void ChannelsPanel::Show(const ChannelView& v) {
    const DdcSettings& s = v.settings;
    // v.channel must lie in 0..3; it indexes the arrays directly.
    const auto c = static_cast<size_t>(v.channel);
    // What is shown here is no choice of the user's: the panel's signals stay quiet.
    const QSignalBlocker blockChannel(channels_[c]);
    channels_[c]->setChecked(true);
    const auto& enables = v.enables;
    const bool fullRate = s.ModeOfInput == ModeFullRate;
    for (size_t n = 0; n < kChannels; ++n) {
        const QSignalBlocker block(enables_[n]);
        enables_[n]->setChecked(enables[n]);
    }
    // In the paired modes B and D are disabled, since SourceChannel maps them onto A and C.
    for (size_t n : {size_t{1}, size_t{3}}) {
        enables_[n]->setEnabled(fullRate);
        channels_[n]->setEnabled(fullRate);
    }
    {
        const QSignalBlocker block(tdm_);
        tdm_->setChecked(s.EnableTDM != 0);
    }
    overallGain_->Show(Fixed(s.OverallGain[c], 5, 2));
    SetIndexQuietly(syncMode_, s.sync_mode);
    // An InpADC outside 0..3, for example one read from a file, leaves the ADC buttons as they
    // were.
    if (s.InpADC[c] >= 0 && s.InpADC[c] < 4) {
        QPushButton* adc = adcs_[static_cast<size_t>(s.InpADC[c])];
        const QSignalBlocker block(adc);
        adc->setChecked(true);
    }
    SetIndexQuietly(port_, v.figures.port);
}

std::array<bool, kChannels> ChannelsPanel::Enables() const {
    // These are the boxes' current states, not the model's, so they include clicks not yet
    // committed.
    std::array<bool, kChannels> checked{};
    for (size_t n = 0; n < kChannels; ++n)
        checked[n] = enables_[n]->isChecked();
    return checked;
}

int32_t ChannelsPanel::Tdm() const {
    // Given as 1 or 0, the form EnableTDM stores.
    return tdm_->isChecked() ? 1 : 0;
}

} // namespace gc::ui
