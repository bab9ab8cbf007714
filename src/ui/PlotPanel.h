// One response plot with everything around it: the paint area and its labels (the "plot group",
// which is also what "PNG…" saves), the stretch rows, the cursor buttons and readouts, the
// view check box and the two export buttons. The main window, the CIC window and the PFIR
// window each hold one; the owner says how a view is made from the model, the panel keeps the
// plot's state and the last view and turns buttons and mouse into the plot model's actions.
// The panel opens at its default size (the area 257 or 256 by 240); grown with its window, the
// area takes the extra room and the plot gets as many more points and rows.
#pragma once

#include "plots/PlotModel.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gc::ui {

class Dialogs;
class PlotArea;

struct PlotPanelSetup {
    QString caption; // "АЧХ канала", "CIC Фильтр", "PFIR Фильтр"
    PlotKind kind = PlotKind::Main;
    int areaWidth = 257;
    bool verticalRow = false;     // the main plot's y row
    QString frequencyUnit;        // of the frequency readout
    QString viewCheckBox;         // "Alias", "IR", or empty for none
    bool hideOnAnyButton = false; // the response windows: any button released around hides
};

class PlotPanel : public QWidget {
    Q_OBJECT
  public:
    PlotPanel(const PlotPanelSetup& setup, Dialogs& dialogs, QWidget* parent);

    // The view of the current model with `state`; set by the owner.
    std::function<PlotView(PlotState&)> makeView;
    // Run at the start of every full redraw (the PFIR window refreshes its length panels).
    std::function<void()> beforeDraw;
    // After a change of z or of the area's size, when the curves need computing again on the
    // new grid; the main plot recomputes its responses there. Redraw() when unset.
    std::function<void()> gridChanged;
    // The CSV text of what is shown; PlotCsv of the kept view when unset.
    std::function<std::string()> csvText;
    // Where the export dialogs start.
    QString exportFolder;

    PlotState& State() { return state_; }
    const PlotView& View() const { return view_; }

    // A full redraw: a new view from the owner, labels and picture.
    void Redraw();
    // The cursor of the kept view follows the state; the curves stay as they are.
    void MoveCursor();
    void HideCursor();

    // "PNG…" and "CSV…" once the save dialog has answered; false (with the error box) when the
    // file could not be written.
    bool SavePng(const QString& path);
    bool SaveCsv(const QString& path);

    PlotArea* Area() const { return area_; }
    QWidget* Group() const { return group_; }
    QString TitleText() const;
    QString DenominatorText(int k) const;
    QString FrequencyLabelText(int k) const;
    QString LevelLabelText(int k) const;

    // The window grew by `growth` beyond its default size: the area grows as much.
    void SetGrowth(QSize growth);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The steps of building the panel, top to bottom; each returns the y of the next row.
    void BuildPlotGroup();
    int BuildCursorRow(int y);
    int BuildStretchRows(int y);
    int BuildViewAndExportRow(int y);
    void ConnectArea();
    // Places the area at `area` pixels and everything around it accordingly.
    void LayOut(QSize area);
    QPushButton* AddButton(const QString& text, const QString& name, int x, int y, int width);
    void ShowView();
    void ShowReadouts();
    void ExportPng();
    void ExportCsv();

    PlotPanelSetup setup_;
    Dialogs& dialogs_;
    PlotState state_;
    PlotView view_;

    QWidget* group_ = nullptr;
    PlotArea* area_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<QLabel*, 4> numerators_{};
    std::array<QLabel*, 4> denominators_{};
    std::array<QLabel*, 4> frequencyLabels_{};
    std::array<QLabel*, 7> levelLabels_{};
    std::vector<QWidget*> normalOnly_; // hidden in the taps view
    QLabel* levelUnit_ = nullptr;
    QLabel* frequencyUnit_ = nullptr;
    // Rows under the plot group, with their places at the default size: they move down as the
    // area grows, and the export buttons also right with it.
    std::vector<std::pair<QWidget*, QRect>> belowArea_;
    std::vector<std::pair<QWidget*, QRect>> rightOfArea_;
    QSize defaultArea_;
    QSize defaultSize_;
    QLineEdit* stretchPanel_ = nullptr;
    QLineEdit* verticalPanel_ = nullptr;
    QLineEdit* frequencyReadout_ = nullptr;
    QLineEdit* levelReadout_ = nullptr;
    QCheckBox* viewBox_ = nullptr;
};

} // namespace gc::ui
