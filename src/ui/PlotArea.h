// The paint area of a response plot: 240 pixels high and 257 (256 in the CIC window) wide by
// default, larger in a grown window, y downwards, a white background with a dotted grid, the
// curves, the red band-edge line and the cursor lines. It paints what the plot model computed and
// nothing else. The grid is kept in a pixmap, and the grid with the curves in a second one, so a
// cursor move only blits the picture and draws two lines. On a high-DPI screen everything is drawn
// in logical pixels at the screen's ratio; at ratio 1 the picture is exact to the pixel.
#pragma once

#include "plots/PlotModel.h"

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

#include <vector>

namespace gc::ui {

class PlotArea : public QWidget {
    Q_OBJECT
  public:
    PlotArea(int width, QWidget* parent);

    // New curves and band edge (and the cursor of the view): the picture is painted again.
    void SetPicture(const PlotView& view);
    // Only the cursor lines move (-1: that line is not drawn).
    void SetCursor(int x, int y);

    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }

  Q_SIGNALS:
    void Pressed(Qt::MouseButton button, QPoint position);
    void Moved(QPoint position);
    void Released(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PaintGrid(qreal ratio);
    void PaintPicture();

    int points_ = kPlotPoints; // of the grid: quarters of the points, sixths of the rows
    int rows_ = kPlotHeight;
    std::vector<std::pair<bool, QPolygon>> curves_; // red?, a run of points within reach
    int bandEdge_ = -1;
    int cursorX_ = -1;
    int cursorY_ = -1;
    QPixmap grid_;
    QPixmap picture_;
};

} // namespace gc::ui
