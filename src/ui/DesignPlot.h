// The preview plot of the PFIR designer's dialog: paints a DesignPreview (the current filter,
// the design, the unquantised design, the band edges and the folding bands) and nothing else.
// It opens at the default preview's size; grown with its dialog, its owner makes the preview
// for the larger area (AreaResized).
#pragma once

#include "plots/DesignPreview.h"

#include <QWidget>

namespace gc::ui {

class DesignPlot : public QWidget {
    Q_OBJECT
  public:
    explicit DesignPlot(QWidget* parent);
    void SetPreview(DesignPreview preview);
    const DesignPreview& Preview() const { return preview_; }

    // The paint area the widget has room for now, and the least height it keeps (the default
    // preview's unless set lower).
    QSize AreaSize() const;
    void SetMinimumAreaHeight(int height);
    // The dialog grew by `growth` beyond its fitted size: the area grows as much (only across
    // when `across` is set; the height is then the splitter's).
    void SetGrowth(QSize growth, bool acrossOnly = false);
    QSize sizeHint() const override;

  Q_SIGNALS:
    // The area changed size: the preview is to be made again for it.
    void AreaResized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    DesignPreview preview_;
};

} // namespace gc::ui
