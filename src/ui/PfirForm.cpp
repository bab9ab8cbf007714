#include "ui/PfirForm.h"

#include "filters/LengthAnalysis.h"
#include "plots/PlotModel.h"
#include "ui/Accessibility.h"
#include "ui/DesignDialog.h"
#include "ui/LengthAnalysisView.h"
#include "ui/PlotPanel.h"
#include "workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace gc::ui {

TPFIRForm::TPFIRForm(Workspace& ws, Dialogs& dialogs)
    : ResponseWindow(ws, dialogs, kPfirPlotCaption, PlotKind::Pfir, 257, QStringLiteral("IR"),
                     100) {
    plot_->makeView = [this](PlotState& state) {
        const auto c = static_cast<size_t>(ws_.Channel());
        return PfirPlotView(ws_.filters[c], length_, ws_.settings.SystemClock,
                            ws_.settings.CicDec[c], ws_.settings.FirDec[c], state);
    };
    lengths_ = new LengthAnalysisView(this);
    plot_->beforeDraw = [this] {
        const auto c = static_cast<size_t>(ws_.Channel());
        const DdcSettings& s = ws_.settings;
        const ChannelFilter& f = ws_.filters[c];
        lengths_->Show(ComputeLengthTable(s.ModeOfInput, s.CicDec[c], s.FirDec[c]),
                       ComputeLengthVerdict(s.ModeOfInput, s.CicDec[c], s.FirDec[c], f.FileTapCount,
                                            f.summary.symmetric != 0));
    };
    designButton_ = new QPushButton(tr("Расчёт…"), this);
    SetName(designButton_, tr("PFIR Фильтр: Расчёт…"));
    connect(designButton_, &QPushButton::clicked, this, &TPFIRForm::OpenDesign);

    // The button sits in the free room under the plot, so the window keeps its size.
    auto* left = new QVBoxLayout();
    left->addWidget(plot_);
    left->addWidget(designButton_, 0, Qt::AlignLeft);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(left);
    layout->addWidget(lengths_, 0, Qt::AlignTop);
    SetDefaultSize();
}

void TPFIRForm::OpenDesign() {
    // The dialog is made the first time it is asked for and kept after that.
    if (design_ == nullptr) {
        design_ = new DesignDialog(ws_, dialogs_, this);
        connect(design_, &DesignDialog::FileWritten, this, &TPFIRForm::CoefficientFileWritten);
        connect(design_, &DesignDialog::PlanChosen, this, &TPFIRForm::ChannelPlanChosen);
    }
    design_->Open();
}

void TPFIRForm::RefreshEdits() {
    const auto c = static_cast<size_t>(ws_.Channel());
    DrawPfirPlot(ws_.filters[c].summary.usedLength);
}

void TPFIRForm::DrawPfirPlot(int length) {
    length_ = length;
    Redraw();
    // The designer's dialog follows the selected channel while it is up.
    if (design_ != nullptr && design_->isVisible()) design_->Refresh();
}

bool TPFIRForm::event(QEvent* event) {
    // Coming back to the window draws it again: the channel may have changed meanwhile.
    if (event->type() == QEvent::WindowActivate) timer_->start();
    return ResponseWindow::event(event);
}

} // namespace gc::ui
