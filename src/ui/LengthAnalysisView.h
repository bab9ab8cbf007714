// The length analysis beside the PFIR plot, one widget in two parts: which filter lengths the
// selected channel can run with its decimations, and what becomes of the filter from its
// coefficient file. It shows what the length analysis computed; the PFIR window refreshes it
// before every drawing.
#pragma once

#include "filters/LengthAnalysis.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace gc::ui {

class LengthAnalysisView : public QWidget {
    Q_OBJECT
  public:
    explicit LengthAnalysisView(QWidget* parent);

    void Show(const LengthTable& table, const LengthVerdict& verdict);

    // For the tests: a cell of the table (column 0 not symmetric, 1 odd, 2 even symmetric),
    // the two message lines and the four sentence parts.
    QString CellText(int row, int column) const;
    const QLabel* MessageLine(int k) const { return messages_.at(static_cast<size_t>(k)); }
    QString SentencePart(int k) const;
    QString CicDecText() const;
    QString FirDecText() const;
    QString FilterKindText() const;
    QString LengthText() const;

  private:
    QLabel* cicDec_ = nullptr;
    QLabel* firDec_ = nullptr;
    std::array<std::array<QLineEdit*, 3>, kLengthRows> cells_{};
    QLabel* filterKind_ = nullptr;
    QLabel* length_ = nullptr;
    std::array<QLabel*, 2> messages_{};
    std::array<QLabel*, 4> sentence_{};
};

} // namespace gc::ui
