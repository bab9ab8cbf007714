// The PFIR designer's dialog ("Расчёт…" in the PFIR window): the band requirement of the
// selected channel's PFIR, the figures the design reached, a preview of the channel response
// of the design over the current filter, and "Сохранить", which writes the coefficient file
// and hands it to the main window to load as "Файл" does.
//
// "Подобрать децимации" asks for plans instead of a length: from the output rate or the total
// decimation and the same band requirement, "Подобрать" lists the channel planner's plans (mode,
// CIC and PFIR decimation, taps, figures; those that meet first), previews the highlighted
// plan's whole channel over 0 .. half the clock with the folding bands marked, and "Применить"
// hands a plan that meets to the main window, which sets it as its own edits would.
//
// A design or a plan list can take seconds, so both are worked out off the window's thread on
// a copy of the settings: the dialog shows a busy bar and "Отмена" meanwhile and stays usable.
// Only the last request counts: a newer one, "Отмена" or Escape drops an older one's result,
// which is never shown. A dropped request that has already started is told to stop: the
// designer and the planner ask between their steps and end early; one still queued never
// starts.
//
// The dialog grows, and its preview with it. With the plans up it stays short enough for a
// laptop screen: the plan table and the plan's preview share a splitter.
//
// The members live in three files: DesignDialog.cpp (the requirement, the design and its
// preview), DesignPlanner.cpp (the plans) and DesignWork.cpp (the worker and the busy state).
#pragma once

#include "filters/ChannelPlanner.h"
#include "filters/PfirDesigner.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <memory>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QFutureWatcherBase;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class DesignPlot;
class WrappedReadout;

class DesignDialog : public QDialog {
    Q_OBJECT
  public:
    DesignDialog(Workspace& ws, Dialogs& dialogs, QWidget* parent);

    // Shows the dialog for the selected channel (or brings it forward).
    void Open();
    // The model changed: the title and the current filter follow the selected channel; a design
    // made for other settings than the selected channel's now has is dropped.
    void Refresh();

    // "Рассчитать": the fields into a requirement; the design for the selected channel comes
    // from the worker.
    void Calculate();
    // "Сохранить": the coefficient file under a name asked for in FILTERS.
    void Save();

    // "Подобрать": the fields into a plan requirement; the plans for the selected channel come
    // from the worker.
    void FindPlans();
    // "Применить": the highlighted plan, when it meets, goes to the main window.
    void ApplyHighlightedPlan();

    // A design or plans were asked for and have not come yet.
    bool Busy() const { return pending_ != Pending::None; }
    // "Отмена" (or Escape while busy): the request in work is dropped; what the dialog showed
    // before it stays.
    void CancelWork();
    // Tells the request in work, if any, that nobody waits for it.
    void StopWork();

    const PfirDesignResult& Result() const { return result_; }
    DesignPlot* Plot() const { return plot_; }
    const PlanList& Plans() const { return plans_; }
    DesignPlot* PlanPlot() const { return planPlot_; }

    // The tallest the dialog opens with the plans up, whatever the screen: a 768-pixel laptop
    // screen keeps its title bar and panel.
    static constexpr int kPlanningHeight = 720;

  Q_SIGNALS:
    // A coefficient file was written; the selected channel is to take it as its file.
    void FileWritten(const QString& path);
    // "Применить": `plan` is to become channel `channel`'s configuration.
    void PlanChosen(int channel, const gc::ChannelPlan& plan);

  protected:
    bool event(QEvent* event) override;
    // Escape: while busy it cancels the work and the dialog stays; otherwise it closes.
    void reject() override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class Pending { None, Design, Plans };
    // What a design was made for: a change of any of these makes it stale.
    struct DesignedFor {
        int channel = -1;
        int32_t mode = 0, clock = 0, cicDec = 0, firDec = 0;
        bool operator==(const DesignedFor&) const = default;
    };
    // What plans were made for: the channel, the clock and the module.
    struct PlannedFor {
        int channel = -1;
        int32_t clock = 0;
        int module = 0;
        bool operator==(const PlannedFor&) const = default;
    };
    // The steps of building the dialog.
    QWidget* BuildRequirement();
    QWidget* BuildResult();
    QLayout* BuildBusyRow();
    void BuildPlanner();
    void LayOutDialog(QWidget* requirement, QWidget* result, QLayout* busyRow);

    DesignedFor Selected() const;
    PlannedFor SelectedForPlans() const;
    void FillDefaults(int channel);
    void FillRate(int channel);
    // The band requirement's fields (edges, ripple, attenuation, CIC compensation); none when a
    // field is no number (the error box has been shown).
    std::optional<PfirDesignGoal> ReadBand();
    void ShowResult();
    void Redraw();
    void ShowPlanning(bool planning);
    // The dialog takes the size its contents ask for (capped for the plans), plus what the
    // engineer grew it by.
    void Fit();
    void ShowPlans();
    void PlanHighlighted();
    const ChannelPlan* HighlightedPlan() const;
    // Runs `work` (a function of copies only: it never sees the Workspace) in the worker; when
    // it ends and is still the last request, the dialog turns idle and `done` takes its result.
    // `work` takes the request's stop question, to hand to the designer or the planner.
    template <class Result, class Work, class Done>
    void RunInWorker(Pending kind, Work work, Done done);
    void ShowBusy(Pending kind);
    // "Сохранить" and "Применить" act on what is shown, so not while something else is coming.
    void EnableActions();

    Workspace& ws_;
    Dialogs& dialogs_;
    PfirDesignGoal goal_;     // of the last design (or the defaults before one)
    PfirDesignResult result_; // status BadGoal with no taps before a design
    DesignedFor designedFor_; // channel -1: no design shown
    int filledFor_ = -1;      // the channel whose defaults the fields hold

    QLineEdit* passEdit_ = nullptr;
    QLineEdit* stopEdit_ = nullptr;
    QLineEdit* rippleEdit_ = nullptr;
    QLineEdit* attenEdit_ = nullptr;
    QLineEdit* lengthEdit_ = nullptr;
    QCheckBox* compensationBox_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLineEdit* lengthPanel_ = nullptr;
    QLineEdit* symmetryPanel_ = nullptr;
    QLineEdit* ripplePanel_ = nullptr;
    QLineEdit* attenPanel_ = nullptr;
    QLineEdit* colourPanel_ = nullptr;
    WrappedReadout* messagePanel_ = nullptr;
    DesignPlot* plot_ = nullptr;
    QSize fitted_; // the size Fit() gave: the dialog's least
    QSize growth_; // how much the engineer grew it beyond that
    QLabel* legend_ = nullptr;

    PlanRequirement planReq_; // of the last plans
    PlanList plans_;
    PlannedFor plannedFor_; // channel -1: no plans shown
    QCheckBox* planningBox_ = nullptr;
    QGroupBox* planGroup_ = nullptr;
    QSplitter* planSplitter_ = nullptr; // the plan group over the plan's preview
    QComboBox* rateKindList_ = nullptr;
    QLineEdit* rateEdit_ = nullptr;
    QPushButton* planButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QTableWidget* planTable_ = nullptr;
    WrappedReadout* planMessagePanel_ = nullptr;
    DesignPlot* planPlot_ = nullptr;

    Pending pending_ = Pending::None;
    DesignedFor pendingDesign_; // what the design in work is for
    PlannedFor pendingPlans_;   // what the plans in work are for
    quint64 asked_ = 0;         // the number of the last request; an older result is dropped
    QFutureWatcherBase* inWork_ = nullptr; // the watcher of the last request while it runs
    // Set when the last request is dropped; its work asks it between its steps.
    std::shared_ptr<std::atomic<bool>> stopWork_;
    QProgressBar* busyBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace gc::ui
