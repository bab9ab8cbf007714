/*
 * Compares the present configuration with a configuration file and lists their differences by
 * field. Compare reads the file's side and prepares a save on a copy of the workspace, so the live
 * model is left as it is, then stores the comparison in result_. Fill shows the stored
 * differences, filtered by the channel box, as group rows by block with field rows under them.
 * Copy and CSV export only what the filter shows; changing the channel refills the table from
 * result_ without reading the file again.
 */
#include "ui/DiffWindow.h"

#include "base/TextFile.h"
#include "ui/Accessibility.h"
#include "ui/CoreText.h"
#include "ui/Dialogs.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/DiffSides.h"
#include "workspace/Workspace.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace gc::ui {

namespace {

// kColumns is the count of the five columns before it.
enum Column { kField, kChannel, kCurrent, kFile, kPlace, kColumns };

// At least two hex digits: 5 gives 0x05 and 26 gives 0x1a.
QString Hex(int v) {
    return QStringLiteral("0x%1").arg(v, 2, 16, QLatin1Char('0'));
}

// A negative channel, a field shared by the chip, gives an empty cell; channel 1 gives B.
QString ChannelText(int channel) {
    return channel < 0 ? QString() : QString(QLatin1Char(static_cast<char>('A' + channel)));
}

} // namespace

DiffWindow::DiffWindow(Workspace& ws, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window), ws_(ws), dialogs_(dialogs) {
    setWindowTitle(tr("Сравнение"));
    SetName(this, tr("Сравнение"));

    channel_ = new QComboBox(this);
    // Index 0 shows every channel; indices 1 to 4 are channels A to D, which ShownDifferences
    // turns into 0 to 3.
    channel_->addItems({tr("Все"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                        QStringLiteral("D")});
    QLabel* channelLabel = AttachBuddy(channel_, tr("Канал"), true);
    connect(channel_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });

    table_ = new QTreeWidget(this);
    SetName(table_, tr("Различия"));
    table_->setColumnCount(kColumns);
    table_->setHeaderLabels({tr("Поле"), tr("Канал"), tr("Текущая конфигурация"), tr("Файл"),
                             tr("Страница, регистр, биты")});
    table_->setRootIsDecorated(true);
    table_->setUniformRowHeights(true);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    summary_ = MakeReadout(this, tr("Итог"));
    copy_ = new QPushButton(tr("Копировать"), this);
    SetName(copy_, tr("Копировать"));
    connect(copy_, &QPushButton::clicked, this, &DiffWindow::CopyShown);
    csv_ = new QPushButton(tr("CSV…"), this);
    SetName(csv_, tr("CSV…"));
    connect(csv_, &QPushButton::clicked, this, &DiffWindow::SaveCsv);
    for (QPushButton* b : {copy_, csv_})
        b->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(channelLabel, 0, 0);
    g->addWidget(channel_, 0, 1);
    g->addWidget(copy_, 0, 3);
    g->addWidget(csv_, 0, 4);
    g->setColumnStretch(2, 1);
    g->addWidget(table_, 1, 0, 1, 5);
    g->addWidget(summary_, 2, 0, 1, 5);
    resize(760, 480);
}

// Returns false with a reason in error when the file cannot be read or the present configuration
// refuses to be saved. In both cases the earlier result and the window title stay as they were.
bool DiffWindow::Compare(const QString& path, QString& error) {
    const DiffSide other = ReadDiffSide(path.toStdString(), ws_.workDir, ws_.moduleType);
    if (!other.read.set) {
        error = tr("Файл %1 не может быть прочитан: %2")
                    .arg(path, QString::fromStdString(other.read.error));
        return false;
    }
    // What "Записать" would compute now, on a copy: the live model stays as it is.
    const auto current = std::make_unique<Workspace>(ws_);
    const Message refusal = PrepareSave(*current);
    if (refusal) {
        error = tr("Текущая конфигурация не может быть записана: %1").arg(CoreText(refusal));
        return false;
    }
    const auto here = FieldSetFromConfiguration(current->store, current->image);
    result_ = CompareFieldSets(*here, *other.read.set);
    fileName_ = QFileInfo(path).fileName();
    setWindowTitle(tr("Сравнение: %1").arg(fileName_));
    Fill();
    return true;
}

std::vector<FieldDifference> DiffWindow::ShownDifferences() const {
    const int channel = channel_->currentIndex() - 1; // -1: every row
    std::vector<FieldDifference> shown;
    for (const FieldDifference& d : result_.differences)
        if (channel < 0 || d.channel == channel) shown.push_back(d);
    return shown;
}

void DiffWindow::Fill() {
    // A new group row starts each time the block differs from the previous row's, so a block that
    // reappears after another block gets a second group row.
    table_->clear();
    const std::vector<FieldDifference> shown = ShownDifferences();
    QTreeWidgetItem* group = nullptr;
    DiffBlock groupBlock{};
    for (const FieldDifference& d : shown) {
        if (group == nullptr || d.block != groupBlock) {
            // The texts are only marked here and translated at use; they are indexed by the
            // DiffBlock value, in its order.
            static const char* const kGroups[] = {QT_TR_NOOP("Поля микросхемы"),
                                                  QT_TR_NOOP("Поля каналов"),
                                                  QT_TR_NOOP("Коэффициенты PFIR"),
                                                  QT_TR_NOOP("Страницы порядка"),
                                                  QT_TR_NOOP("Страницы последовательности"),
                                                  QT_TR_NOOP("Регистры")};
            group = new QTreeWidgetItem(table_);
            group->setText(kField, tr(kGroups[static_cast<int>(d.block)]));
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
            groupBlock = d.block;
        }
        auto* row = new QTreeWidgetItem(group);
        QString field = QString::fromStdString(d.field);
        // Coefficient, order and sequencing rows are named by their index rather than by field
        // name, and register rows by a fixed word.
        if (d.block == DiffBlock::Coefficients)
            field = tr("отвод %1").arg(d.index);
        else if (d.block == DiffBlock::Order || d.block == DiffBlock::Sequencing)
            field = tr("слово %1").arg(d.index);
        else if (d.block == DiffBlock::Register)
            field = tr("регистр");
        row->setText(kField, field);
        row->setText(kChannel, ChannelText(d.channel));
        row->setText(kCurrent, QString::fromStdString(FormatDiffValue(d, false)));
        row->setText(kFile, QString::fromStdString(FormatDiffValue(d, true)));
        QString place = tr("нет в образе");
        // A negative page means the field has no place in the image. Bits are added only for chip
        // and channel fields: width 1 at bit 3 gives 3, and width 4 from bit 2 gives 2..5.
        if (d.page >= 0) {
            place = Hex(d.page) + QStringLiteral(", ") + Hex(d.reg);
            if (d.width > 0 && (d.block == DiffBlock::Chip || d.block == DiffBlock::Channel))
                place += d.width == 1
                             ? QStringLiteral(", %1").arg(d.lowBit)
                             : QStringLiteral(", %1..%2").arg(d.lowBit).arg(d.lowBit + d.width - 1);
        }
        row->setText(kPlace, place);
    }
    // The one-sided counts come from the whole comparison, not from the channel filter.
    const int oneSided =
        result_.oneSidedFields + result_.oneSidedPageWords + result_.oneSidedRegisters;
    summary_->setText(tr("Различий: %1 из %2; только в одной из сторон, не сравнивались: %3")
                          .arg(shown.size())
                          .arg(result_.differences.size())
                          .arg(oneSided));
}

// Tab-separated lines: the header, then only the field rows under each group, with the group rows
// themselves left out, ending in a newline.
QString DiffWindow::ShownText() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < kColumns; ++c)
        header << table_->headerItem()->text(c);
    lines << header.join(QLatin1Char('\t'));
    for (int g = 0; g < table_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = table_->topLevelItem(g);
        for (int r = 0; r < group->childCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < kColumns; ++c)
                cells << group->child(r)->text(c);
            lines << cells.join(QLatin1Char('\t'));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void DiffWindow::CopyShown() {
    QGuiApplication::clipboard()->setText(ShownText());
}

void DiffWindow::SaveCsv() {
    const QString path =
        dialogs_.SaveFile(this, tr("CSV…"), QString::fromStdString(ws_.workDir.string()),
                          QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    const std::filesystem::path file = path.toStdString();
    // The CSV is built from the filtered differences, not from the table's text, and a failed
    // write shows the reason in an error box.
    if (!WriteFileAtomically(file, FormatDiffCsv(ShownDifferences())))
        dialogs_.Error(this,
                       tr("Файл %1 не записан: %2").arg(path, CoreText(WriteFailureReason(file))));
}

} // namespace gc::ui
