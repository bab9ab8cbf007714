/*
 * Builds the length analysis widget as two sunken light-yellow panels stacked at the top of a
 * vertical layout, and fills them from a LengthTable and a LengthVerdict. The constructor creates
 * every label and read-only cell once and keeps pointers to them. Show only sets texts and
 * colours, so it can run any number of times after construction. The table panel holds the CIC and
 * FIR decimation lines, two headings, the column titles and kLengthRows rows of three cells. The
 * verdict panel holds the filter kind, the length, two warning lines and four bold red sentence
 * parts, and the accessors read back what Show last set.
 */
#include "ui/LengthAnalysisView.h"

#include "ui/Accessibility.h"
#include "ui/CoreText.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace gc::ui {

namespace {

// The information colour of the window system: light yellow.
const QColor kInfoBackground(0xFF, 0xFF, 0xE1);

// Window and Base both take the info colour, because line edits paint their background with Base.
// setAutoFillBackground is needed for the frame to paint its Window colour instead of showing its
// parent's background.
QFrame* MakeInfoFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, kInfoBackground);
    pal.setColor(QPalette::Base, kInfoBackground);
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}

// A fixed caption whose text comes from the core's message code through CoreText, parented to the
// panel it sits in.
QLabel* Plain(MessageCode text, QWidget* parent) {
    return new QLabel(CoreText(text), parent);
}

// Only WindowText changes; the label's other palette roles stay as they were.
void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

LengthAnalysisView::LengthAnalysisView(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // The table panel.
    QFrame* table = MakeInfoFrame(this);
    // Three columns: the decimation lines and headings span all three, each column has its own
    // title and cells, and the symmetric title spans columns 1 and 2 above the odd and even cells.
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    auto* cicRow = new QHBoxLayout;
    cicRow->addWidget(Plain(kLengthCicCaption, table));
    // Value labels are wide enough for any value, so the panels keep their size.
    cicDec_ = new QLabel(table);
    cicDec_->setMinimumWidth(40);
    cicRow->addWidget(cicDec_);
    cicRow->addStretch();
    grid->addLayout(cicRow, 0, 0, 1, 3);
    auto* firRow = new QHBoxLayout;
    firRow->addWidget(Plain(kLengthFirCaption, table));
    firDec_ = new QLabel(table);
    firDec_->setMinimumWidth(40);
    firRow->addWidget(firDec_);
    firRow->addStretch();
    grid->addLayout(firRow, 1, 0, 1, 3);
    grid->addWidget(Plain(kLengthHeading1, table), 2, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(Plain(kLengthHeading2, table), 3, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(Plain(kLengthColumnAsymmetric, table), 4, 0, Qt::AlignHCenter);
    grid->addWidget(Plain(kLengthColumnSymmetric, table), 4, 1, 1, 2, Qt::AlignHCenter);
    // Accessible names of the cells, one per column. QT_TR_NOOP marks them for translation, tr()
    // translates them at use, and the row number is appended, so row 0 of column 2 is named
    // "Длины: симметричные чётные 1".
    const std::array<const char*, 3> names{QT_TR_NOOP("Длины: несимметричные "),
                                           QT_TR_NOOP("Длины: симметричные нечётные "),
                                           QT_TR_NOOP("Длины: симметричные чётные ")};
    // The cells start at grid row 5, below the two decimation lines, two headings and column
    // titles in rows 0 to 4. cells_[k][col] uses the same row and column indices that Show and
    // CellText use.
    for (int k = 0; k < kLengthRows; ++k)
        for (int col = 0; col < 3; ++col) {
            QLineEdit* cell =
                MakeReadout(table, tr(names[static_cast<size_t>(col)]) + QString::number(k + 1));
            cell->setAlignment(Qt::AlignHCenter);
            cell->setFixedWidth(60);
            cells_[static_cast<size_t>(k)][static_cast<size_t>(col)] = cell;
            grid->addWidget(cell, 5 + k, col, Qt::AlignHCenter);
        }
    outer->addWidget(table);

    // The verdict panel.
    QFrame* verdict = MakeInfoFrame(this);
    auto* lines = new QVBoxLayout(verdict);
    lines->setSpacing(2);
    auto* used = new QHBoxLayout;
    used->addWidget(Plain(kVerdictUsedCaption, verdict));
    filterKind_ = new QLabel(verdict);
    filterKind_->setMinimumWidth(170);
    used->addWidget(filterKind_);
    used->addStretch();
    lines->addLayout(used);
    auto* length = new QHBoxLayout;
    length->addWidget(Plain(kVerdictLengthCaption, verdict));
    length_ = new QLabel(verdict);
    length_->setMinimumWidth(40);
    length->addWidget(length_);
    length->addStretch();
    lines->addLayout(length);
    // Two warning lines that Show fills from the verdict's warning, one line per label.
    for (QLabel*& message : messages_) {
        message = new QLabel(verdict);
        message->setMinimumWidth(200);
        // Keep the leading blanks that indent the lines.
        message->setTextFormat(Qt::PlainText);
        lines->addWidget(message);
    }
    auto* sentence = new QHBoxLayout;
    sentence->setSpacing(4); // the value stands apart from the text around it
    // The bold font is derived from the widget's own font, so it keeps the same family and size.
    QFont bold = font();
    bold.setBold(true);
    for (QLabel*& part : sentence_) {
        part = new QLabel(verdict);
        part->setTextFormat(Qt::PlainText);
        part->setFont(bold);
        SetTextColour(part, Qt::red);
        sentence->addWidget(part);
    }
    sentence->addStretch();
    lines->addLayout(sentence);
    outer->addWidget(verdict);
    outer->addStretch();
}

// Show copies the core's strings as they are and changes no layout, so the panels keep their sizes
// between calls.
void LengthAnalysisView::Show(const LengthTable& table, const LengthVerdict& verdict) {
    cicDec_->setText(QString::fromStdString(table.cicDecText));
    firDec_->setText(QString::fromStdString(table.firDecText));
    for (size_t k = 0; k < cells_.size(); ++k)
        for (size_t col = 0; col < 3; ++col)
            cells_[k][col]->setText(QString::fromStdString(table.cells[k][col]));
    filterKind_->setText(CoreText(verdict.filterKind));
    length_->setText(QString::fromStdString(verdict.lengthText));
    // CoreLines splits the warning into lines, and value(k) gives an empty string past the end. A
    // one-line warning therefore clears the second label, and with no warning both lines are empty
    // and black.
    const QStringList warning = CoreLines(verdict.warning);
    for (qsizetype k = 0; k < qsizetype(messages_.size()); ++k) {
        messages_[size_t(k)]->setText(warning.value(k));
        SetTextColour(messages_[size_t(k)], verdict.warning ? Qt::red : Qt::black);
    }
    // Sentence parts beyond the sentence's line count are set to empty strings, so parts from an
    // earlier, longer sentence never stay on screen.
    const QStringList sentence = CoreLines(verdict.sentence);
    for (qsizetype k = 0; k < qsizetype(sentence_.size()); ++k)
        sentence_[size_t(k)]->setText(sentence.value(k));
}

// at() throws std::out_of_range instead of reading past the arrays. A negative index cast to
// size_t becomes a huge value, so it throws as well.
QString LengthAnalysisView::CellText(int row, int column) const {
    return cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(column))->text();
}
QString LengthAnalysisView::SentencePart(int k) const {
    return sentence_.at(static_cast<size_t>(k))->text();
}
QString LengthAnalysisView::CicDecText() const {
    return cicDec_->text();
}
QString LengthAnalysisView::FirDecText() const {
    return firDec_->text();
}
QString LengthAnalysisView::FilterKindText() const {
    return filterKind_->text();
}
QString LengthAnalysisView::LengthText() const {
    return length_->text();
}

} // namespace gc::ui
