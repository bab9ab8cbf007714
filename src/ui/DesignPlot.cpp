/*
 * Paints a DesignPreview inside fixed margins: level labels on the left, MHz labels below, and a
 * white area holding the folding bands, a dotted grid, the band edges, the limit line and three
 * curves. The widget starts fixed at the default preview's size. SetGrowth adds the dialog's
 * growth to that size, either fully or in width only, and SetMinimumAreaHeight lets a splitter
 * decide the height. Whenever a resize leaves the area different from the size of the preview it
 * holds, it emits AreaResized so its owner can make the preview again.
 */
#include "ui/DesignPlot.h"

#include "ui/Accessibility.h"

#include <QPainter>
#include <QPolygon>

namespace gc::ui {

namespace {

// Room around the paint area for the level labels (left) and the MHz labels (below).
constexpr int kLeftMargin = 34;
constexpr int kBottomMargin = 16;
constexpr int kTopMargin = 6;
constexpr int kRightMargin = 24;

const QColor kDesignColour(0, 0, 255);
const QColor kIdealColour(128, 128, 128);
const QColor kEdgeColour(0, 128, 0);
const QColor kFoldingColour(255, 220, 200);

// One point for each pixel column: column x is drawn at row rows[x]. An empty vector gives an
// empty polygon, which draws nothing.
QPolygon Polyline(const std::vector<int32_t>& rows) {
    QPolygon line;
    line.reserve(static_cast<qsizetype>(rows.size()));
    for (size_t x = 0; x < rows.size(); ++x)
        line << QPoint(static_cast<int>(x), rows[x]);
    return line;
}

} // namespace

DesignPlot::DesignPlot(QWidget* parent) : QWidget(parent) {
    // Fixed at the margins plus the default preview size, so the plot does not grow until
    // SetGrowth is called.
    setFixedSize(sizeHint());
    SetName(this, tr("Расчёт: АЧХ"));
}

QSize DesignPlot::sizeHint() const {
    return {kLeftMargin + kDesignPreviewWidth + kRightMargin,
            kTopMargin + kDesignPreviewHeight + kBottomMargin};
}

QSize DesignPlot::AreaSize() const {
    return {width() - kLeftMargin - kRightMargin, height() - kTopMargin - kBottomMargin};
}

void DesignPlot::SetMinimumAreaHeight(int height) {
    // Lifting the maximum after the fixed size lets a splitter make the plot taller than its
    // default.
    setMinimumHeight(kTopMargin + height + kBottomMargin);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void DesignPlot::SetGrowth(QSize growth, bool acrossOnly) {
    // Negative growth counts as none: growth (-10, 30) adds only 30 to the height.
    const QSize size = sizeHint() + growth.expandedTo(QSize(0, 0));
    if (acrossOnly) {
        setFixedWidth(size.width());
    } else {
        setFixedSize(size);
    }
}

void DesignPlot::SetPreview(DesignPreview preview) {
    preview_ = std::move(preview);
    update();
}

void DesignPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Emits only when the area no longer matches the preview's own size, so a preview made for the
    // new size does not set off another round.
    if (AreaSize() != QSize(preview_.width, preview_.height)) Q_EMIT AreaResized();
}

void DesignPlot::paintEvent(QPaintEvent*) {
    const DesignPreview& p = preview_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // Labels outside the area.
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm = painter.fontMetrics();
    // The top label "0" marks level zero at the area's top edge.
    painter.drawText(QRect(0, kTopMargin - fm.height() / 2, kLeftMargin - 4, fm.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    for (const PreviewGridLine& l : p.levelLines)
        painter.drawText(
            QRect(0, kTopMargin + l.position - fm.height() / 2, kLeftMargin - 4, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(l.label));
    for (const PreviewGridLine& l : p.frequencyLines) {
        const QString text = QString::fromStdString(l.label);
        const int w = fm.horizontalAdvance(text);
        // Each MHz label is centred on its grid line, with its baseline just below the area.
        painter.drawText(kLeftMargin + l.position - w / 2, kTopMargin + p.height + fm.ascent(),
                         text);
    }

    // The area: white, a dotted grid, then the lines and curves, clipped to it.
    painter.translate(kLeftMargin, kTopMargin);
    // After translation, the area's top-left corner is at (0, 0) and all preview coordinates are
    // local to it.
    const QRect area(0, 0, p.width, p.height);
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    for (const DesignPreview::Band& b : p.foldingBands)
        painter.fillRect(QRect(b.low, 0, b.high - b.low + 1, p.height), kFoldingColour);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const PreviewGridLine& l : p.levelLines)
        painter.drawLine(0, l.position, p.width - 1, l.position);
    // Grid lines on the area's left or right edge are skipped.
    for (const PreviewGridLine& l : p.frequencyLines)
        if (l.position > 0 && l.position < p.width - 1)
            painter.drawLine(l.position, 0, l.position, p.height - 1);

    painter.setPen(QPen(kEdgeColour, 1, Qt::DotLine));
    // A negative edge position means that edge is not drawn.
    for (const int x : {p.passbandX, p.stopbandX})
        if (x >= 0) painter.drawLine(x, 0, x, p.height - 1);
    if (p.limitY >= 0) {
        painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
        painter.drawLine(0, p.limitY, p.width - 1, p.limitY);
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(Polyline(p.current));
    painter.setPen(QPen(kDesignColour, 1));
    painter.drawPolyline(Polyline(p.designed));
    // The unquantised design last, thin and dashed, so it shows where the two coincide.
    painter.setPen(QPen(kIdealColour, 1, Qt::DashLine));
    painter.drawPolyline(Polyline(p.ideal));
}

} // namespace gc::ui
