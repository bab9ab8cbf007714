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
#pragma once

#include "filters/ChannelPlanner.h"
#include "filters/PfirDesigner.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class DesignPlot;

class TDesignDialog : public QDialog {
    Q_OBJECT
  public:
    TDesignDialog(Workspace& ws, Dialogs& dialogs, QWidget* parent);

    // Shows the dialog for the selected channel (or brings it forward).
    void Open();
    // The model changed: the title and the current filter follow the selected channel; a design
    // made for other settings than the selected channel's now has is dropped.
    void Refresh();

    // "Рассчитать": the fields into a requirement, the design for the selected channel.
    void Calculate();
    // "Сохранить": the coefficient file under a name asked for in FILTERS.
    void Save();

    // "Подобрать": the fields into a plan requirement, the plans for the selected channel.
    void FindPlans();
    // "Применить": the highlighted plan, when it meets, goes to the main window.
    void ApplyHighlightedPlan();

    const PfirDesignResult& Result() const { return result_; }
    DesignPlot* Plot() const { return plot_; }
    const PlanList& Plans() const { return plans_; }
    DesignPlot* PlanPlot() const { return planPlot_; }

  Q_SIGNALS:
    // A coefficient file was written; the selected channel is to take it as its file.
    void FileWritten(const QString& path);
    // "Применить": `plan` is to become channel `channel`'s configuration.
    void PlanChosen(int channel, const gc::ChannelPlan& plan);

  protected:
    bool event(QEvent* event) override;

  private:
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
    void ShowPlans();
    void PlanHighlighted();
    const ChannelPlan* HighlightedPlan() const;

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
    QLineEdit* messagePanel_ = nullptr;
    DesignPlot* plot_ = nullptr;
    QLabel* legend_ = nullptr;

    PlanRequirement planReq_; // of the last plans
    PlanList plans_;
    PlannedFor plannedFor_; // channel -1: no plans shown
    QCheckBox* planningBox_ = nullptr;
    QGroupBox* planGroup_ = nullptr;
    QComboBox* rateKindList_ = nullptr;
    QLineEdit* rateEdit_ = nullptr;
    QPushButton* planButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QTableWidget* planTable_ = nullptr;
    QLineEdit* planMessagePanel_ = nullptr;
    DesignPlot* planPlot_ = nullptr;
};

} // namespace gc::ui
