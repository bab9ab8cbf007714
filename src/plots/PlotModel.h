// What the three response plots show, computed without drawing: the curve's pixel rows, the
// band-edge line, the axis labels, the cursor lines and readouts, the folded CIC bands and the
// PFIR taps view. A window keeps one PlotState per plot, turns its buttons and mouse events
// into the actions below, and paints the PlotView that the view functions return.
//
// Geometry: a paint area 240 pixels high and 257 (256 in the CIC window) wide, y downwards;
// point i of a curve is drawn at x = i. 20 dB take 40 pixels at a vertical stretch of 1, and
// 0 dB is the top edge. A window grown larger gives its plot more points (`PlotState::points`)
// and rows (`PlotState::height`) over the same frequencies and levels: the grid, the labels and
// the readouts stay where they are relative to the area, and at the default size everything is
// exactly the 256 x 240 picture.
#pragma once

#include "base/Message.h"
#include "filters/ChannelFilter.h"
#include "filters/ChannelResponse.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gc {

enum class PlotKind { Main, Cic, Pfir };

inline constexpr int kPlotHeight = 240;
inline constexpr std::array<int, 5> kPlotGridY{40, 80, 120, 160, 200}; // dotted, full width
inline constexpr std::array<int, 3> kPlotGridX{64, 128, 192};          // dotted, full height

inline constexpr MessageCode kMainPlotCaption = MessageCode::MainPlotCaption;
inline constexpr MessageCode kCicPlotCaption = MessageCode::CicPlotCaption;
inline constexpr MessageCode kPfirPlotCaption = MessageCode::PfirPlotCaption;

// Largest horizontal stretch z of each plot (the main plot: 4096, CIC: 512, PFIR: 2) and
// largest vertical stretch y (the main plot: 512; the others have none, fixed 1).
int MaxStretch(PlotKind kind);
int MaxVerticalStretch(PlotKind kind);

// The dotted grid of an area of `points` points and `height` rows: quarters across (64, 128, 192
// at the default size) and sixths down (40 .. 200).
std::array<int, 3> PlotGridX(int points);
std::array<int, 5> PlotGridY(int height);

// One plot's state; kept for the life of the program, also while its window is closed.
struct PlotState {
    int z = 1;                // horizontal stretch, a power of two
    int y = 1;                // vertical stretch (main plot only)
    int cursor = -1;          // c: cursor point 0..points - 1, -1 for none
    int cursorHeight = -1;    // h: pixels from the top, -1 for none
    int points = kPlotPoints; // points across the area (256 at the default size)
    int height = kPlotHeight; // rows down the area (240 at the default size)
    bool following = false;   // the cursor follows the mouse while the right button is down
    bool alias = false;       // CIC window: folded view ("Alias")
    bool taps = false;        // PFIR window: taps view ("IR")
};

// The area took a new size of `points` points and `height` rows (at least the default): the
// cursor keeps its frequency and level as nearly as the new grid allows.
void ResizePlot(PlotState& state, int points, int height);

// "*2", "/2", "max", "=1" for z; the main window's second row does the same for y. A change of
// z on the main plot needs the responses recomputed before the redraw.
void StretchDouble(PlotState& state, PlotKind kind);
void StretchHalve(PlotState& state);
void StretchMax(PlotState& state, PlotKind kind);
void StretchOne(PlotState& state);
void VerticalDouble(PlotState& state, PlotKind kind);
void VerticalHalve(PlotState& state);
void VerticalMax(PlotState& state, PlotKind kind);
void VerticalOne(PlotState& state);

// "<" and ">": one point left or right, never past the first or last point; nothing without a
// cursor.
void CursorLeft(PlotState& state);
void CursorRight(PlotState& state);
// Right button pressed in the paint area at (x, y): the cursor goes there and follows the mouse.
// Positions outside the area are held at its edges (points 0..255, rows 0..239 by default).
void CursorPress(PlotState& state, int x, int y);
// Mouse moved: the cursor goes there while it follows.
void CursorMove(PlotState& state, int x, int y);
// Right button released: the cursor stays but no longer follows.
void CursorRelease(PlotState& state);
// Button released over the panel around the paint area (or the window background): the cursor
// disappears.
void HideCursor(PlotState& state);

// One curve: y[k] is the pixel row of the point drawn at x = k (or at x[k] where x is given),
// joined by straight lines.
struct PlotCurve {
    bool red = false; // otherwise black
    std::vector<int32_t> y;
    std::vector<int32_t> x; // empty: x = k
};

// What a view was drawn from, as far as its cursor and its export need it.
enum class PlotShape {
    Response, // one response curve
    Folded,   // the CIC bands folded onto the output band
    Taps,     // the PFIR taps
};

struct PlotView {
    // Title above the plot: "F/Fsinp", or "F/Fsout" in the folded view.
    std::string title;
    // The title, the fixed "1/", "1/", "3/", "1/" and unit labels, the stretch label, panel and
    // buttons, and the "Alias" controls; all hidden in the taps view.
    bool normalControlsVisible = true;
    // Denominators after "1/", "1/", "3/", "1/" above x = 64, 128, 192, 256.
    std::array<std::string, 4> denominators{};
    // Under x = 64, 128, 192, 256: MHz, or "64", "128", "192", "256" in the taps view.
    std::array<std::string, 4> frequencyLabels{};
    // Beside y = 0, 40, 80, ..., 240.
    std::array<std::string, 7> levelLabels{};
    std::string stretchText;         // z (1 in the folded view)
    std::string verticalStretchText; // y, main plot only
    std::vector<PlotCurve> curves;
    int bandEdgeX = -1;              // red line over the full height; -1 for none
    int cursorX = -1;                // cursor line over the full height; -1 for none
    int cursorY = -1;                // cursor line across the full width; -1 for none
    std::string cursorFrequencyText; // empty: the panel is emptied
    std::string cursorLevelText;     // dB, or the tap value in the taps view

    // What a cursor move or an export needs, so that neither computes a response again.
    PlotShape shape = PlotShape::Response;
    // Response: the level of every point in dB relative to the largest entry, as drawn.
    // Taps: the value of every tap drawn. Folded: empty (the levels depend on no curve).
    std::vector<double> pointValues;
    // The frequency of point i in Hz is i * rateHz / (2 * points * z): rateHz is Fs, or Fs / R
    // on the PFIR's own grid and in the folded view (where z is 1).
    double rateHz = 0.0;
    int z = 1;
    int points = kPlotPoints; // across the area; the taps view puts tap j at j * points / 256
    int height = kPlotHeight;
    int verticalStretch = 1;
    // The readout frequency of point c is readoutScale * c / points, shown with the given
    // precision and decimals.
    double readoutScale = 0.0;
    int readoutPrecision = 5;
    int readoutDecimals = 3;
};

// Pixel rows of a response: truncate(log10(entry / largest) * 40 * y) towards zero, negated,
// in an area 240 rows high (height / 6 in place of 40 in a taller one). Entries that would fall
// millions of pixels below the area are held there.
std::vector<int32_t> CurveRows(std::span<const double> response, double largest, int y,
                               int height = kPlotHeight);

// Level of point c relative to the largest entry, in dB.
double CursorLevel(std::span<const double> response, int c);

// The label texts of the normal views. Fs is the chip clock in Hz (for the PFIR window Fs / R).
std::array<std::string, 4> StretchDenominators(int z);           // 8z, 4z, 8z, 2z
std::array<std::string, 4> FrequencyLabelsMhz(double fs, int z); // precision 5, 3 decimals
std::array<std::string, 7> MainLevelLabels(int y);               // "0", -20/y .. -120/y
std::array<std::string, 7> FixedLevelLabels();                   // "0", "-20" .. "-120"

// The main plot from the selected channel's channel response (ChannelResponse(...).channel,
// computed with the same z on state.points points). Drawing updates the cursor height as the
// window does.
PlotView MainPlotView(std::span<const double> channelResponse, int32_t systemClock, int32_t cicDec,
                      int32_t firDec, PlotState& state);

// The CIC window: CicResponse with its own z, or the folded view.
PlotView CicPlotView(int32_t systemClock, int32_t cicDec, PlotState& state);

// The PFIR window: the PFIR response on its input rate's grid, or the taps view; `length` is the
// channel's usedLength.
PlotView PfirPlotView(const ChannelFilter& filter, int length, int32_t systemClock, int32_t cicDec,
                      int32_t firDec, PlotState& state);

// A cursor move (a press, a drag, "<", ">", a hide): the cursor lines and readouts of `view`
// follow `state` again without recomputing any curve; the cursor height follows the curve as a
// full redraw would set it.
void MovePlotCursor(PlotView& view, PlotState& state);

// The folded view's curves depend on R and the area's size alone and take milliseconds for a
// large R: the CIC window keeps them here between redraws.
struct FoldedCurvesCache {
    int32_t r = 0; // 0: nothing kept yet
    int points = 0;
    int height = 0;
    std::vector<PlotCurve> curves;
};
PlotView CicPlotView(int32_t systemClock, int32_t cicDec, PlotState& state,
                     FoldedCurvesCache& cache);

} // namespace gc
