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

PlotArea::PlotArea(int width, QWidget* parent) : QWidget(parent) {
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
        const int rows = view.height;
        const auto outside = [&](size_t a, size_t b) {
            return (row(a) >= rows && row(b) >= rows) || (row(a) < 0 && row(b) < 0);
        };
        const auto column = [&](size_t i) {
            return curve.x.empty() ? static_cast<int>(i) : curve.x[i];
        };
        QPolygon run;
        for (size_t i = 1; i < curve.y.size(); ++i) {
            if (outside(i - 1, i)) {
                if (!run.isEmpty()) curves_.emplace_back(curve.red, std::move(run));
                run = QPolygon();
                continue;
            }
            if (run.isEmpty()) run << QPoint(column(i - 1), row(i - 1));
            run << QPoint(column(i), row(i));
        }
        if (!run.isEmpty()) curves_.emplace_back(curve.red, std::move(run));
    }
    if (view.points != points_ || view.height != rows_) grid_ = QPixmap();
    points_ = view.points;
    rows_ = view.height;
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

void PlotArea::resizeEvent(QResizeEvent*) {
    // The owner sets a new picture for the new size; until then the old one is drawn on white.
    grid_ = QPixmap();
    picture_ = QPixmap();
}

void PlotArea::PaintGrid(qreal ratio) {
    grid_ = QPixmap(size() * ratio);
    grid_.setDevicePixelRatio(ratio);
    grid_.fill(Qt::white);
    QPainter p(&grid_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const int y : PlotGridY(rows_))
        p.drawLine(0, y, width() - 1, y);
    for (const int x : PlotGridX(points_))
        p.drawLine(x, 0, x, height() - 1);
}

void PlotArea::PaintPicture() {
    const qreal ratio = devicePixelRatioF();
    if (grid_.isNull() || grid_.devicePixelRatio() != ratio || grid_.size() != size() * ratio)
        PaintGrid(ratio);
    picture_ = grid_;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen black(Qt::black, 1);
    const QPen red(Qt::red, 1);
    for (const auto& [isRed, points] : curves_) {
        p.setPen(isRed ? red : black);
        p.drawPolyline(points);
    }
    if (bandEdge_ >= 0 && bandEdge_ < width()) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(bandEdge_, 0, bandEdge_, height() - 1);
    }
}

void PlotArea::paintEvent(QPaintEvent*) {
    // A move to a screen of another ratio paints everything again at the new one.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF() ||
        picture_.size() != size() * devicePixelRatioF())
        PaintPicture();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPixmap(0, 0, picture_);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    if (cursorX_ >= 0 && cursorX_ < width()) p.drawLine(cursorX_, 0, cursorX_, height() - 1);
    if (cursorY_ >= 0 && cursorY_ < height()) p.drawLine(0, cursorY_, width() - 1, cursorY_);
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
