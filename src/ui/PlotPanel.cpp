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

#include <filesystem>

namespace gc::ui {

namespace {

// Geometry of the plot group: the dB labels left of the area, the title and the fractions
// above it, the MHz labels under it.
constexpr int kLeft = 44;
constexpr int kAreaTop = 40;
constexpr int kRightMargin = 44;
constexpr int kLabelHeight = 14;
constexpr int kGroupHeight = kAreaTop + kPlotHeight + 20;
constexpr int kRowHeight = 24;
constexpr int kRowStep = 28;
constexpr std::array<int, 4> kFractionX{64, 128, 192, 256};

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, kLabelHeight);
    label->setAlignment(align);
    return label;
}

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

PlotPanel::PlotPanel(const PlotPanelSetup& setup, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), setup_(setup), dialogs_(dialogs) {
    setContextMenuPolicy(Qt::PreventContextMenu);
    const QString& caption = setup_.caption;
    const int areaWidth = setup_.areaWidth;

    group_ = new QWidget(this);
    group_->setGeometry(0, 0, kLeft + areaWidth + kRightMargin, kGroupHeight);
    group_->setContextMenuPolicy(Qt::PreventContextMenu);
    title_ = MakeLabel(group_, QStringLiteral("F/Fsinp"), kLeft, 0, 120);
    normalOnly_.push_back(title_);
    const std::array<const char*, 4> numerators{"1/", "1/", "3/", "1/"};
    for (size_t k = 0; k < 4; ++k) {
        const int x = kLeft + kFractionX[k];
        numerators_[k] = MakeLabel(group_, QString::fromLatin1(numerators[k]), x - 16, 18, 16,
                                   Qt::AlignRight | Qt::AlignVCenter);
        normalOnly_.push_back(numerators_[k]);
        denominators_[k] = MakeLabel(group_, QString(), x, 18, kRightMargin - 2);
        frequencyLabels_[k] = MakeLabel(group_, QString(), x - 26, kAreaTop + kPlotHeight + 4, 52,
                                        Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (size_t k = 0; k < levelLabels_.size(); ++k)
        levelLabels_[k] =
            MakeLabel(group_, QString(), 0, kAreaTop + 40 * static_cast<int>(k) - kLabelHeight / 2,
                      kLeft - 4, Qt::AlignRight | Qt::AlignVCenter);
    // Units of the axes: dB over the level labels, MHz under the left edge of the area.
    normalOnly_.push_back(
        MakeLabel(group_, tr("дБ"), 0, 18, kLeft - 4, Qt::AlignRight | Qt::AlignVCenter));
    normalOnly_.push_back(MakeLabel(group_, tr("МГц"), kLeft, kAreaTop + kPlotHeight + 4, 36));
    area_ = new PlotArea(areaWidth, group_);
    area_->move(kLeft, kAreaTop);
    SetName(area_, caption);

    // Cursor row: "<", ">", frequency and level readouts.
    int y = kGroupHeight + 4;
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

    // Stretch rows.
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
        const bool horizontal = row.letter == QLatin1String("z");
        auto* letter =
            MakeLabel(this, row.letter, kLeft - 24, y + 5, 18, Qt::AlignRight | Qt::AlignVCenter);
        if (horizontal) normalOnly_.push_back(letter);
        for (size_t k = 0; k < 4; ++k) {
            const QString text = QString::fromLatin1(stretchTexts[k]);
            QPushButton* b = AddButton(text, row.letter + QLatin1Char(' ') + text,
                                       kLeft + 40 * static_cast<int>(k), y, 38);
            const std::function<void()> action = row.actions[k];
            connect(b, &QPushButton::clicked, this, [this, action, horizontal] {
                action();
                if (horizontal && stretchChanged)
                    stretchChanged();
                else
                    Redraw();
            });
            if (horizontal) normalOnly_.push_back(b);
        }
        *row.panel = MakeReadout(this, caption + QStringLiteral(": ") + row.letter);
        (*row.panel)->setGeometry(kLeft + 164, y, 60, kRowHeight);
        if (horizontal) normalOnly_.push_back(*row.panel);
    }

    // View check box and the two export buttons.
    y += kRowStep;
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
    connect(
        AddButton(QStringLiteral("PNG…"), QStringLiteral("PNG…"), kLeft + areaWidth - 122, y, 60),
        &QPushButton::clicked, this, &PlotPanel::ExportPng);
    connect(
        AddButton(QStringLiteral("CSV…"), QStringLiteral("CSV…"), kLeft + areaWidth - 60, y, 60),
        &QPushButton::clicked, this, &PlotPanel::ExportCsv);
    setFixedSize(group_->width(), y + kRowHeight + 4);

    connect(area_, &PlotArea::Pressed, this, [this](Qt::MouseButton button, QPoint p) {
        if (button != Qt::RightButton) return;
        CursorPress(state_, p.x(), p.y());
        MoveCursor();
    });
    connect(area_, &PlotArea::Moved, this, [this](QPoint p) {
        if (!state_.following) return;
        CursorMove(state_, p.x(), p.y());
        MoveCursor();
    });
    connect(area_, &PlotArea::Released, this, [this](Qt::MouseButton) { CursorRelease(state_); });
}

QPushButton* PlotPanel::AddButton(const QString& text, const QString& name, int x, int y,
                                  int width) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(x, y, width, kRowHeight);
    b->setFocusPolicy(Qt::TabFocus);
    SetName(b, setup_.caption + QStringLiteral(": ") + name);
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
    if (!makeView) return;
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
    MovePlotCursor(view_, state_);
    area_->SetCursor(view_.cursorX, view_.cursorY);
    ShowReadouts();
}

void PlotPanel::HideCursor() {
    gc::HideCursor(state_);
    MoveCursor();
}

void PlotPanel::mousePressEvent(QMouseEvent* event) {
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
    const bool ok =
        group_->grab().save(&buffer, "PNG") &&
        WriteFileAtomically(LocalPath(path),
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!ok) dialogs_.Error(window(), tr("Не удалось записать файл %1").arg(path));
    return ok;
}

bool PlotPanel::SaveCsv(const QString& path) {
    const std::string text = csvText ? csvText() : PlotCsv(view_);
    const bool ok = WriteFileAtomically(LocalPath(path), text);
    if (!ok) dialogs_.Error(window(), tr("Не удалось записать файл %1").arg(path));
    return ok;
}

void PlotPanel::ExportPng() {
    const QString path = dialogs_.SaveFile(window(), tr("Сохранить рисунок"), exportFolder,
                                           QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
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
    return denominators_.at(static_cast<size_t>(k))->text();
}
QString PlotPanel::FrequencyLabelText(int k) const {
    return frequencyLabels_.at(static_cast<size_t>(k))->text();
}
QString PlotPanel::LevelLabelText(int k) const {
    return levelLabels_.at(static_cast<size_t>(k))->text();
}

} // namespace gc::ui
