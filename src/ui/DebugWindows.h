// The debug column's window buttons and the windows they open, one row each: the button's caption
// and accessible name, how its window is made, and the window's place among the open windows
// refreshed after a recomputation. The column's buttons, the coordinator's windows, their refresh
// and their hiding are all built from this table: adding a debug window is a row and its class.
#pragma once

#include <array>
#include <cstddef>

namespace gc {
struct Workspace;
}

namespace gc::ui {

class Dialogs;
class ModelWindow;

using MakeWindowFn = ModelWindow* (*)(Workspace& ws, Dialogs& dialogs);

// How the window of class T is made; a row names it as MakeWindow<T>.
template <class T> ModelWindow* MakeWindow(Workspace& ws, Dialogs& dialogs) {
    return new T(ws, dialogs);
}

struct DebugWindowRow {
    const char* caption; // on the button ("&&" shows one "&", not a shortcut)
    const char* name;    // the button's accessible name
    MakeWindowFn make;   // the window's kind
    int refreshOrder;    // 0 is refreshed first
};

inline constexpr std::size_t kDebugWindowCount = 10;

// In the order of the buttons.
extern const std::array<DebugWindowRow, kDebugWindowCount> kDebugWindows;

// The rows' indexes in the order the windows are refreshed.
std::array<std::size_t, kDebugWindowCount> DebugRefreshOrder();

} // namespace gc::ui
