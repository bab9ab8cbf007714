/*
 * Lays register fields out as a grid of line edits in a scroll area and moves values between those
 * edits and the workspace store. A derived window adds channel and chip rows in display order,
 * then calls FinishLayout once; each call appends grid rows from nextGridRow_ and appends its
 * edits to edits_. RefreshEdits formats the store into the edits, and Enter or leaving a
 * typed-into edit runs StoreAndRefresh.
 */
#include "ui/RegisterEditor.h"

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
#include <cstdint>

namespace gc::ui {

namespace {

const char* const kChannelLetters[kFieldChannels] = {"A", "B", "C", "D"};

} // namespace

RegisterEditor::RegisterEditor(Workspace& ws, Dialogs& dialogs, const QString& caption,
                               bool editable)
    : ModelWindow(ws, dialogs, caption), editable_(editable) {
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
    // Any shape other than ShapeSingle gets the channel letter added to the name: such a field x
    // at channel 2 becomes "x C", while chip-wide fields keep the bare name.
    SetName(edit, row.shape == ShapeSingle
                      ? field
                      : QStringLiteral("%1 %2").arg(field, kChannelLetters[channel]));
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0000000000.000000")));
    // Only editable windows watch their edits, so a read-only edit never reaches eventFilter and
    // never stores.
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
    // The A–D headers go into row 0 once, on the first channel call; later calls reuse them.
    if (!hasChannelColumns_) {
        for (int c = 0; c < kFieldChannels; ++c)
            layout_->addWidget(new QLabel(kChannelLetters[c], grid_), 0, c + 1, Qt::AlignCenter);
        hasChannelColumns_ = true;
    }
    // Labels take the new rows first, and the edits then fill those rows column by column. Two
    // fields starting at row 3 put labels on rows 3 and 4, then edits at (3,1), (4,1), (3,2) and
    // so on, leaving nextGridRow_ at 5.
    const int first = nextGridRow_;
    for (const EditorField& f : fields) {
        const FieldRow& row = table[f.row];
        AddLabel(nextGridRow_++,
                 QString::fromLatin1(row.name.data(), static_cast<int>(row.name.size())));
    }
    // A column per channel reaches that channel's own instance, also of the fields the table names
    // for channel A only (tx_pat_gen, rcv_cksum): the image packs each one.
    for (int c = 0; c < kFieldChannels; ++c) {
        int gridRow = first;
        for (const EditorField& f : fields)
            AddEdit(ChannelInstanceRow(table[f.row]), c, f.display, gridRow++, c + 1);
    }
}

void RegisterEditor::AddChipRow(const QString& label, std::initializer_list<EditorField> fields) {
    const FieldTable table = RegisterFieldTable();
    // The label and the edits share one row. Chip-wide edits all carry channel 0 and fill columns
    // from 1 rightwards, so a four-field row lines up under the A–D headers.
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
    // Stretching the first unused row, and the column after the last used one, keeps the fields
    // packed top-left.
    layout_->setRowStretch(nextGridRow_, 1);
    layout_->setColumnStretch(hasChannelColumns_ ? kFieldChannels + 1 : 2, 1);
    const QSize want = grid_->sizeHint();
    int maxHeight = 700;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        maxHeight = screen->availableGeometry().height() * 4 / 5;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width adds room for a vertical scroll bar plus 4 pixels: a 400×1200 grid with a 16-pixel bar
    // under an 800 cap gives 420×800, and the rest scrolls.
    resize(want.width() + scrollBar + 4, std::min(want.height() + 4, maxHeight));
}

QString RegisterEditor::Text(const Edit& e) const {
    const RegisterFieldStore& st = ws_.store;
    switch (e.display) {
    case FieldDisplay::Word16: {
        const int64_t word = ReadFieldInt(st, e.row, e.channel);
        // FieldShownSigned picks the cast, so a stored 65535 shows as -1 when signed and as 65535
        // otherwise.
        return FieldShownSigned(e.row) ? QString::number(static_cast<int16_t>(word))
                                       : QString::number(static_cast<uint16_t>(word));
    }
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
        // MarkShown sets the baseline that EditedSinceShown later compares with, even when the
        // text was already right.
        MarkShown(e.edit);
    }
}

bool RegisterEditor::EditedSinceShown() const {
    // One typed-into edit is enough for a focus loss from any edit to store the whole window.
    return std::any_of(edits_.begin(), edits_.end(),
                       [](const Edit& e) { return ui::EditedSinceShown(e.edit); });
}

bool RegisterEditor::StoreEdits() {
    if (!editable_) return true;
    for (const Edit& e : edits_) {
        // Every edit is written, changed or not, so one Enter also rewrites untouched fields with
        // the values they show.
        const auto value = ReadIntField(e.edit, dialogs_);
        if (!value) return false;
        WriteFieldInt(ws_.store, e.row, e.channel, *value);
    }
    return true;
}

void RegisterEditor::StoreAndRefresh() {
    // The error box of a failed store takes the focus from the edit, which would store again.
    if (storing_) return;
    // The flag covers only StoreEdits: a focus-out raised while its error box is open returns at
    // once.
    storing_ = true;
    const bool stored = StoreEdits();
    storing_ = false;
    // A bad text stays visible until it is corrected.
    if (!stored) return;
    // After a successful store, the edits are reformatted from the store, so they show the stored
    // value rather than the typed text.
    RefreshEdits();
    Q_EMIT ModelEdited();
}

bool RegisterEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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

} // namespace gc::ui
