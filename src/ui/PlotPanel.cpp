/*
 * Builds one response plot panel from fixed pixel geometry and keeps it in step with the plot
 * model. The constructor builds the plot group, then the cursor row, the stretch rows and the
 * view/export row from top to bottom, records where every widget outside the group sits, and lays
 * everything out at the default size. Redraw asks the owner's makeView for a new view from state_,
 * and ShowView copies its texts into the labels and its curves into the PlotArea. Cursor actions
 * go only through MoveCursor, which moves the kept view's cursor without computing the curves
 * again. Growing the panel enlarges the area, shifts the rows and resizes the plot state.
 */
#include "ui/PlotPanel.h"

#include "base/TextFile.h"
#include "plots/PlotExport.h"
#include "ui/Accessibility.h"
#include "ui/Dialogs.h"
#include "ui/PlotArea.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace gc::ui {

namespace {

// Geometry of the plot group: the dB labels left of the area, the title and the fractions
// above it, the MHz labels under it.
constexpr int kLeft = 44;
constexpr int kAreaTop = 40;
constexpr int kRightMargin = 44;
constexpr int kLabelHeight = 14;
// With the area 240 high this comes to 300. The 20 pixels under the area hold the MHz labels.
constexpr int kGroupHeight = kAreaTop + kPlotHeight + 20;
constexpr int kRowHeight = 24;
// Rows are 24 high and 28 apart, which leaves a 4 pixel gap between rows.
constexpr int kRowStep = 28;

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, kLabelHeight);
    label->setAlignment(align);
    return label;
}

// QFile::encodeName gives the local 8-bit file name bytes, so std::filesystem opens the same file
// that Qt's dialog named.
std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

PlotPanel::PlotPanel(const PlotPanelSetup& setup, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), setup_(setup), dialogs_(dialogs) {
    setContextMenuPolicy(Qt::PreventContextMenu);
    BuildPlotGroup();
    int y = BuildCursorRow(kGroupHeight + 4);
    y = BuildStretchRows(y);
    // The view/export row sits one extra step below the last stretch row, because each builder
    // returns the y of its own last row.
    y = BuildViewAndExportRow(y + kRowStep);
    ConnectArea();

    defaultArea_ = QSize(setup_.areaWidth, kPlotHeight);
    // At areaWidth 257 the width is 44 + 257 + 44 = 345. The height ends 4 pixels under the last
    // row.
    defaultSize_ = QSize(kLeft + setup_.areaWidth + kRightMargin, y + kRowHeight + 4);
    // This loop must run after every Build step: a widget made later would not be in belowArea_
    // and would not move down as the area grows. rightOfArea_ is already filled at this point, so
    // the export buttons are left out here.
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        const auto right = [w](const auto& placed) { return placed.first == w; };
        if (w != nullptr && w != group_ && std::ranges::none_of(rightOfArea_, right))
            belowArea_.emplace_back(w, w->geometry());
    }
    // LayOut is the first place the group labels get their positions. At the default area, down
    // and across are 0, so the recorded rows stay where they were built.
    LayOut(defaultArea_);
    setFixedSize(defaultSize_);
}

void PlotPanel::SetGrowth(QSize growth) {
    // A negative growth is clamped to 0, so the panel never gets smaller than its default. The new
    // fixed size reaches resizeEvent, which does the relayout.
    setFixedSize(defaultSize_ + growth.expandedTo(QSize(0, 0)));
}

void PlotPanel::BuildPlotGroup() {
    // The labels are placed by LayOut; here they are made and named.
    group_ = new QWidget(this);
    group_->setContextMenuPolicy(Qt::PreventContextMenu);
    title_ = MakeLabel(group_, QStringLiteral("F/Fsinp"), kLeft, 0, 120);
    normalOnly_.push_back(title_);
    // The numerators are fixed text per column. The denominators come from view_.denominators in
    // ShowView.
    const std::array<const char*, 4> numerators{"1/", "1/", "3/", "1/"};
    for (size_t k = 0; k < 4; ++k) {
        numerators_[k] = MakeLabel(group_, QString::fromLatin1(numerators[k]), 0, 18, 16,
                                   Qt::AlignRight | Qt::AlignVCenter);
        normalOnly_.push_back(numerators_[k]);
        denominators_[k] = MakeLabel(group_, QString(), 0, 18, kRightMargin - 2);
        frequencyLabels_[k] =
            MakeLabel(group_, QString(), 0, 0, 52, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (QLabel*& label : levelLabels_)
        label = MakeLabel(group_, QString(), 0, 0, kLeft - 4, Qt::AlignRight | Qt::AlignVCenter);
    // Units of the axes: dB over the level labels, MHz under the left edge of the area.
    levelUnit_ = MakeLabel(group_, tr("дБ"), 0, 18, kLeft - 4, Qt::AlignRight | Qt::AlignVCenter);
    frequencyUnit_ = MakeLabel(group_, tr("МГц"), kLeft, 0, 36);
    normalOnly_.push_back(levelUnit_);
    normalOnly_.push_back(frequencyUnit_);
    // The area is a child of group_, so group_->grab() in SavePng captures the curves together
    // with their labels.
    area_ = new PlotArea(setup_.areaWidth, group_);
    SetName(area_, setup_.caption);
}

int PlotPanel::BuildCursorRow(int y) {
    // "<", ">", frequency and level readouts.
    const QString& caption = setup_.caption;
    AddButton(QStringLiteral("<"), QStringLiteral("<"), kLeft, y, 26);
    AddButton(QStringLiteral(">"), QStringLiteral(">"), kLeft + 28, y, 26);
    frequencyReadout_ = MakeReadout(this, caption + tr(": частота"));
    frequencyReadout_->setGeometry(kLeft + 60, y, 84, kRowHeight);
    auto* frequencyUnit = MakeLabel(this, setup_.frequencyUnit, kLeft + 146, y + 5, 32);
    levelReadout_ = MakeReadout(this, caption + tr(": уровень"));
    levelReadout_->setGeometry(kLeft + 180, y, 64, kRowHeight);
    auto* levelUnit = MakeLabel(this, tr("дБ"), kLeft + 246, y + 5, 24);
    normalOnly_.push_back(frequencyUnit);
    normalOnly_.push_back(levelUnit);
    // Returns the row's own y; BuildStretchRows adds kRowStep before each of its rows.
    return y;
}

int PlotPanel::BuildStretchRows(int y) {
    // z, and y on the main plot: "*2", "/2", "max", "=1" and the stretch's panel.
    struct Row {
        QString letter;
        QLineEdit** panel;
        std::array<std::function<void()>, 4> actions;
    };
    std::vector<Row> rows;
    rows.push_back(
        {QStringLiteral("z"),
         &stretchPanel_,
         {[this] { StretchDouble(state_, setup_.kind); }, [this] { StretchHalve(state_); },
          [this] { StretchMax(state_, setup_.kind); }, [this] { StretchOne(state_); }}});
    if (setup_.verticalRow)
        rows.push_back(
            {QStringLiteral("y"),
             &verticalPanel_,
             {[this] { VerticalDouble(state_, setup_.kind); }, [this] { VerticalHalve(state_); },
              [this] { VerticalMax(state_, setup_.kind); }, [this] { VerticalOne(state_); }}});
    const std::array<const char*, 4> stretchTexts{"*2", "/2", "max", "=1"};
    for (const Row& row : rows) {
        y += kRowStep;
        // Only the z row counts as horizontal: its buttons may change the grid, and it is hidden
        // in the taps view, while the y row stays visible.
        const bool horizontal = row.letter == QLatin1String("z");
        auto* letter =
            MakeLabel(this, row.letter, kLeft - 24, y + 5, 18, Qt::AlignRight | Qt::AlignVCenter);
        if (horizontal) normalOnly_.push_back(letter);
        for (size_t k = 0; k < 4; ++k) {
            const QString text = QString::fromLatin1(stretchTexts[k]);
            QPushButton* b = AddButton(text, row.letter + QLatin1Char(' ') + text,
                                       kLeft + 40 * static_cast<int>(k), y, 38);
            // Copied into the lambda because rows is local to this function; capturing a reference
            // would dangle once the constructor returns.
            const std::function<void()> action = row.actions[k];
            connect(b, &QPushButton::clicked, this, [this, action, horizontal] {
                action();
                // Changing z changes the frequency grid, so the owner may need to compute the
                // curves again; a y stretch only needs a redraw.
                if (horizontal && gridChanged)
                    gridChanged();
                else
                    Redraw();
            });
            if (horizontal) normalOnly_.push_back(b);
        }
        *row.panel = MakeReadout(this, setup_.caption + QStringLiteral(": ") + row.letter);
        (*row.panel)->setGeometry(kLeft + 164, y, 60, kRowHeight);
        if (horizontal) normalOnly_.push_back(*row.panel);
    }
    return y;
}

int PlotPanel::BuildViewAndExportRow(int y) {
    if (!setup_.viewCheckBox.isEmpty()) {
        viewBox_ = new QCheckBox(setup_.viewCheckBox, this);
        viewBox_->setGeometry(kLeft, y, 80, kRowHeight);
        SetName(viewBox_, setup_.viewCheckBox);
        connect(viewBox_, &QCheckBox::toggled, this, [this](bool on) {
            (setup_.kind == PlotKind::Cic ? state_.alias : state_.taps) = on;
            Redraw();
        });
        // The "Alias" box belongs to the normal view; "IR" stays to leave the taps view.
        if (setup_.kind == PlotKind::Cic) normalOnly_.push_back(viewBox_);
    }
    // The export buttons keep to the right edge of the area.
    const int right = kLeft + setup_.areaWidth;
    QPushButton* png =
        AddButton(QStringLiteral("PNG…"), QStringLiteral("PNG…"), right - 122, y, 60);
    QPushButton* csv = AddButton(QStringLiteral("CSV…"), QStringLiteral("CSV…"), right - 60, y, 60);
    connect(png, &QPushButton::clicked, this, &PlotPanel::ExportPng);
    connect(csv, &QPushButton::clicked, this, &PlotPanel::ExportCsv);
    // Filled before the constructor's child loop, so these two buttons move both right and down
    // rather than only down.
    rightOfArea_ = {{png, png->geometry()}, {csv, csv->geometry()}};
    return y;
}

void PlotPanel::ConnectArea() {
    // Either button places the cursor and drags it while held.
    connect(area_, &PlotArea::Pressed, this, [this](Qt::MouseButton button, QPoint p) {
        // Only the left and right buttons place the cursor; any other button is ignored.
        if (button != Qt::RightButton && button != Qt::LeftButton) return;
        CursorPress(state_, p.x(), p.y());
        MoveCursor();
    });
    connect(area_, &PlotArea::Moved, this, [this](QPoint p) {
        // Moves matter only while state_.following is set; a plain hover leaves the cursor alone.
        if (!state_.following) return;
        CursorMove(state_, p.x(), p.y());
        MoveCursor();
    });
    connect(area_, &PlotArea::Released, this, [this](Qt::MouseButton) { CursorRelease(state_); });
}

void PlotPanel::LayOut(QSize area) {
    const int groupHeight = kAreaTop + area.height() + 20;
    group_->setGeometry(0, 0, kLeft + area.width() + kRightMargin, groupHeight);
    area_->setFixedSize(area);
    area_->move(kLeft, kAreaTop);
    // The fractions over the grid's columns and the last point, the MHz labels under them, the
    // levels beside the grid's rows.
    const int points = area.width() - (setup_.areaWidth - kPlotPoints);
    const std::array<int, 3> gridX = PlotGridX(points);
    const std::array<int, 4> fractionX{gridX[0], gridX[1], gridX[2], points};
    const int below = kAreaTop + area.height() + 4;
    for (size_t k = 0; k < 4; ++k) {
        const int x = kLeft + fractionX[k];
        // A numerator is right-aligned and ends at x, and its denominator starts at x, so each
        // fraction meets at the grid line. Each MHz label is 52 wide and centred on x.
        numerators_[k]->move(x - 16, 18);
        denominators_[k]->move(x, 18);
        frequencyLabels_[k]->move(x - 26, below);
    }
    const std::array<int, 5> gridY = PlotGridY(area.height());
    for (size_t k = 0; k < levelLabels_.size(); ++k) {
        // Seven labels: label 0 at the top edge, labels 1 to 5 on the grid rows, label 6 at the
        // bottom edge. Each is centred on its row by half the label height.
        const int row = k == 0 ? 0 : k <= gridY.size() ? gridY[k - 1] : area.height();
        levelLabels_[k]->move(0, kAreaTop + row - kLabelHeight / 2);
    }
    frequencyUnit_->move(kLeft, below);

    const int down = area.height() - defaultArea_.height();
    const int across = area.width() - defaultArea_.width();
    for (const auto& [w, at] : belowArea_)
        w->move(at.x(), at.y() + down);
    for (const auto& [w, at] : rightOfArea_)
        w->move(at.x() + across, at.y() + down);
}

void PlotPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Any size below the default is clamped to zero growth, so the area never shrinks below
    // defaultArea_.
    const QSize area = defaultArea_ + (size() - defaultSize_).expandedTo(QSize(0, 0));
    // An unchanged area skips the relayout and any recomputation.
    if (area == area_->size()) return;
    LayOut(area);
    const PlotState before = state_;
    ResizePlot(state_, area.width() - (setup_.areaWidth - kPlotPoints), area.height());
    // When ResizePlot leaves the points and height as they were, the existing view still fits.
    if (state_.points == before.points && state_.height == before.height) return;
    // More points over the same band: the curves are computed again on the new grid.
    if (gridChanged)
        gridChanged();
    else
        Redraw();
}

QPushButton* PlotPanel::AddButton(const QString& text, const QString& name, int x, int y,
                                  int width) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(x, y, width, kRowHeight);
    // TabFocus lets a mouse click press the button without pulling keyboard focus away.
    b->setFocusPolicy(Qt::TabFocus);
    SetName(b, setup_.caption + QStringLiteral(": ") + name);
    // The cursor step actions are wired here by the button text, so every button made with "<" or
    // ">" steps the cursor. Other callers connect their own buttons.
    if (text == QLatin1String("<"))
        connect(b, &QPushButton::clicked, this, [this] {
            CursorLeft(state_);
            MoveCursor();
        });
    else if (text == QLatin1String(">"))
        connect(b, &QPushButton::clicked, this, [this] {
            CursorRight(state_);
            MoveCursor();
        });
    return b;
}

void PlotPanel::Redraw() {
    // Until the owner sets makeView, nothing is drawn and view_ keeps its previous contents.
    if (!makeView) return;
    // Runs before makeView, so the owner's side panels are updated in the same pass as the plot.
    if (beforeDraw) beforeDraw();
    view_ = makeView(state_);
    ShowView();
}

void PlotPanel::ShowView() {
    SetLabelText(title_, QString::fromStdString(view_.title));
    for (size_t k = 0; k < 4; ++k) {
        SetLabelText(denominators_[k], QString::fromStdString(view_.denominators[k]));
        SetLabelText(frequencyLabels_[k], QString::fromStdString(view_.frequencyLabels[k]));
    }
    for (size_t k = 0; k < levelLabels_.size(); ++k)
        SetLabelText(levelLabels_[k], QString::fromStdString(view_.levelLabels[k]));
    stretchPanel_->setText(QString::fromStdString(view_.stretchText));
    if (verticalPanel_) verticalPanel_->setText(QString::fromStdString(view_.verticalStretchText));
    // The taps view hides the frequency-based controls; the y row and the export buttons always
    // stay visible.
    for (QWidget* w : normalOnly_)
        w->setVisible(view_.normalControlsVisible);
    area_->SetPicture(view_);
    ShowReadouts();
}

void PlotPanel::ShowReadouts() {
    frequencyReadout_->setText(QString::fromStdString(view_.cursorFrequencyText));
    levelReadout_->setText(QString::fromStdString(view_.cursorLevelText));
}

void PlotPanel::MoveCursor() {
    // Updates only the cursor fields of the kept view_. PlotArea::SetCursor then repaints just the
    // two lines over the cached picture.
    MovePlotCursor(view_, state_);
    area_->SetCursor(view_.cursorX, view_.cursorY);
    ShowReadouts();
}

void PlotPanel::HideCursor() {
    // Qualified because an unqualified name would find this member function and recurse.
    gc::HideCursor(state_);
    MoveCursor();
}

void PlotPanel::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from passing to the parent, so the matching release comes to
    // this panel's mouseReleaseEvent.
    event->accept();
}

void PlotPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Released over the panel around the paint area (or over its labels): the cursor goes.
    event->accept();
    if (setup_.hideOnAnyButton || event->button() == Qt::RightButton) HideCursor();
}

bool PlotPanel::SavePng(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a file is written only if encoding succeeded. Thanks
    // to &&, a failed encode never touches the disk, and either failure shows the same error box.
    const bool ok =
        group_->grab().save(&buffer, "PNG") &&
        WriteFileAtomically(LocalPath(path),
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!ok) dialogs_.Error(window(), tr("Не удалось записать файл %1").arg(path));
    return ok;
}

bool PlotPanel::SaveCsv(const QString& path) {
    // An owner's csvText replaces the default table built from the kept view.
    const std::string text = csvText ? csvText() : PlotCsv(view_);
    const bool ok = WriteFileAtomically(LocalPath(path), text);
    if (!ok) dialogs_.Error(window(), tr("Не удалось записать файл %1").arg(path));
    return ok;
}

void PlotPanel::ExportPng() {
    const QString path = dialogs_.SaveFile(window(), tr("Сохранить рисунок"), exportFolder,
                                           QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (!path.isEmpty()) SavePng(path);
}

void PlotPanel::ExportCsv() {
    const QString path = dialogs_.SaveFile(window(), tr("Сохранить таблицу"), exportFolder,
                                           QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty()) SaveCsv(path);
}

QString PlotPanel::TitleText() const {
    return title_->text();
}
QString PlotPanel::DenominatorText(int k) const {
    // at() throws std::out_of_range for k outside 0 to 3. A negative k turns into a huge size_t
    // and throws too.
    return denominators_.at(static_cast<size_t>(k))->text();
}
QString PlotPanel::FrequencyLabelText(int k) const {
    return frequencyLabels_.at(static_cast<size_t>(k))->text();
}
// Valid k runs from 0 to 6, one index per level label.
QString PlotPanel::LevelLabelText(int k) const {
    return levelLabels_.at(static_cast<size_t>(k))->text();
}

} // namespace gc::ui
