// The preview plot of the PFIR designer's dialog: paints a DesignPreview (the current filter,
// the design, the unquantised design, the band edges and the folding bands) and nothing else.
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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DesignPreview preview_;
};

} // namespace gc::ui
