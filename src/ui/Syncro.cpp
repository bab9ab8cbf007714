/*
 * Builds a grid of drop-down lists: the soB_sync row first, then one row per entry of
 * kSyncChannelSettings with a column per channel A to D, plus the two preset buttons. Every choice
 * and preset becomes an Edit. It goes to the edit runner when one is set; otherwise it is applied
 * to the workspace here, followed by a refresh and ModelEdited. RefreshEdits sets the selections
 * with refreshing_ raised, so the list handlers ignore them.
 */
#include "ui/Syncro.h"

#include "ui/Accessibility.h"
#include "workspace/Edits.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace gc::ui {

namespace {

const char* const kChannelLetters[kChannels] = {"A", "B", "C", "D"};

// The item index is the source code; the chip-wide list stops before the second "On (always)".
QStringList SourceItems(bool perChannel) {
    // Both first items are "Off", so codes 0 and 1 read alike. The per-channel list has 8 items
    // (codes 0 to 7), the soB_sync list 7 (codes 0 to 6).
    QStringList items{QStringLiteral("Off"),        QStringLiteral("Off"),
                      QStringLiteral("SIA"),        QStringLiteral("SIB"),
                      QStringLiteral("one_shot"),   QStringLiteral("TC"),
                      QStringLiteral("On (always)")};
    if (perChannel) items << QStringLiteral("On (always)");
    return items;
}

void Show(QComboBox* list, int32_t value) {
    // Called only while refreshing_ is set, so the currentIndexChanged it emits does not come back
    // as an edit. A code outside the items, such as 7 in the soB_sync list, selects nothing.
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

QString Name(std::string_view name) {
    // A Latin-1 copy by the view's explicit size, so the name need not be null-terminated.
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

} // namespace

TSyncro::TSyncro(Workspace& ws, Dialogs& dialogs) : ModelWindow(ws, dialogs, tr("Синхронизация")) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < kChannels; ++c)
        grid->addWidget(new QLabel(kChannelLetters[c], this), 0, c + 1, Qt::AlignCenter);

    // A list's choice: `list` is its index in kSyncChannelSettings, -1 for soB_sync.
    const auto makeList = [this](int list, int channel) {
        auto* l = new QComboBox(this);
        l->addItems(SourceItems(list >= 0));
        connect(l, &QComboBox::currentIndexChanged, this,
                [this, list, channel](int index) { Choose(list, channel, index); });
        return l;
    };

    soB_ = makeList(-1, 0);
    // The row label is the list's buddy and carries its name.
    grid->addWidget(AttachBuddy(soB_, QStringLiteral("soB_sync"), true), 1, 0);
    grid->addWidget(soB_, 1, 1);

    for (std::size_t k = 0; k < kSyncChannelSettings.size(); ++k) {
        const QString setting = Name(kSyncChannelSettings[k].name);
        const int row = static_cast<int>(k) + 2;
        grid->addWidget(new QLabel(setting, this), row, 0);
        for (int c = 0; c < kChannels; ++c) {
            QComboBox* list = makeList(static_cast<int>(k), c);
            AttachBuddy(list, QStringLiteral("%1 %2").arg(setting, kChannelLetters[c]));
            grid->addWidget(list, row, c + 1);
            lists_[k][c] = list;
        }
    }

    oneShot_ = new QPushButton(QStringLiteral("one_shot"), this);
    sia_ = new QPushButton(QStringLiteral("SIA"), this);
    SetName(oneShot_, oneShot_->text());
    SetName(sia_, sia_->text());
    connect(oneShot_, &QPushButton::clicked, this, [this] { ApplyPreset(SyncOneShot); });
    connect(sia_, &QPushButton::clicked, this, [this] { ApplyPreset(SyncSIA); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(oneShot_);
    buttons->addWidget(sia_);
    buttons->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->addStretch(1);
}

void TSyncro::RefreshEdits() {
    const DdcSettings& s = ws_.settings;
    refreshing_ = true;
    Show(soB_, s.soB_sync);
    for (std::size_t k = 0; k < kSyncChannelSettings.size(); ++k)
        for (int c = 0; c < kChannels; ++c)
            Show(lists_[k][c], (s.*kSyncChannelSettings[k].setting)[c]);
    refreshing_ = false;
}

void TSyncro::RunEdit(const Edit& edit) {
    // When a runner is set, it alone handles the edit; this window then neither applies it nor
    // refreshes itself.
    if (editRunner_) {
        editRunner_(edit);
        return;
    }
    ApplyEdit(ws_, edit);
    RefreshEdits();
    Q_EMIT ModelEdited();
}

void TSyncro::Choose(int list, int channel, int index) {
    if (refreshing_ || index < 0) return;
    // The Edit carries the channel, the chosen code and the list index, which is -1 for soB_sync.
    // An index of -1 from a cleared selection is never sent.
    Edit e{EditKey::SyncSource, channel, index, list};
    RunEdit(e);
}

void TSyncro::ApplyPreset(int32_t code) {
    Edit e{EditKey::SyncPreset};
    e.value = code;
    RunEdit(e);
}

} // namespace gc::ui
