#include "ui/PlotArea.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gc::ui {

namespace {

// Rows far below the area (a null of the response) are drawn from this far away; the line
// into the area is the same at this distance and the rasteriser stays in its range.
constexpr int kRowLimit = 30000;

} // namespace

PlotArea::PlotArea(int width, QWidget* parent) : QWidget(parent), width_(width) {
    setFixedSize(width, kPlotHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The right button places the cursor; it never opens a menu here or around.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void PlotArea::SetPicture(const PlotView& view) {
    curves_.clear();
    for (const PlotCurve& curve : view.curves) {
        // Only the runs of segments that can reach the area: the folded view's bands lie far
        // below it for most of their points, and a thousand of them are drawn at once.
        const auto row = [&](size_t i) { return std::clamp(curve.y[i], -kRowLimit, kRowLimit); };
        const auto outside = [&](size_t a, size_t b) {
            return (row(a) >= kPlotHeight && row(b) >= kPlotHeight) || (row(a) < 0 && row(b) < 0);
        };
        QPolygon run;
        for (size_t i = 1; i < curve.y.size(); ++i) {
            if (outside(i - 1, i)) {
                if (!run.isEmpty()) curves_.emplace_back(curve.red, std::move(run));
                run = QPolygon();
                continue;
            }
            if (run.isEmpty()) run << QPoint(static_cast<int>(i - 1), row(i - 1));
            run << QPoint(static_cast<int>(i), row(i));
        }
        if (!run.isEmpty()) curves_.emplace_back(curve.red, std::move(run));
    }
    bandEdge_ = view.bandEdgeX;
    cursorX_ = view.cursorX;
    cursorY_ = view.cursorY;
    PaintPicture();
    update();
}

void PlotArea::SetCursor(int x, int y) {
    if (x == cursorX_ && y == cursorY_) return;
    cursorX_ = x;
    cursorY_ = y;
    update();
}

void PlotArea::PaintGrid(qreal ratio) {
    grid_ = QPixmap(QSize(width_, kPlotHeight) * ratio);
    grid_.setDevicePixelRatio(ratio);
    grid_.fill(Qt::white);
    QPainter p(&grid_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const int y : kPlotGridY)
        p.drawLine(0, y, width_ - 1, y);
    for (const int x : kPlotGridX)
        p.drawLine(x, 0, x, kPlotHeight - 1);
}

void PlotArea::PaintPicture() {
    const qreal ratio = devicePixelRatioF();
    if (grid_.isNull() || grid_.devicePixelRatio() != ratio) PaintGrid(ratio);
    picture_ = grid_;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen black(Qt::black, 1);
    const QPen red(Qt::red, 1);
    for (const auto& [isRed, points] : curves_) {
        p.setPen(isRed ? red : black);
        p.drawPolyline(points);
    }
    if (bandEdge_ >= 0 && bandEdge_ < width_) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(bandEdge_, 0, bandEdge_, kPlotHeight - 1);
    }
}

void PlotArea::paintEvent(QPaintEvent*) {
    // A move to a screen of another ratio paints everything again at the new one.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF()) PaintPicture();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPixmap(0, 0, picture_);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    if (cursorX_ >= 0 && cursorX_ < width_) p.drawLine(cursorX_, 0, cursorX_, kPlotHeight - 1);
    if (cursorY_ >= 0 && cursorY_ < kPlotHeight) p.drawLine(0, cursorY_, width_ - 1, cursorY_);
}

void PlotArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT Pressed(event->button(), event->position().toPoint());
}

void PlotArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT Moved(event->position().toPoint());
}

void PlotArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT Released(event->button());
}

} // namespace gc::ui
