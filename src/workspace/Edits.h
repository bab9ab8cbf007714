// The engineer's edits as values. A control of the main window or of the sync window, and
// `gc5016cli set`, describe what the user changed as an Edit; ApplyEdit writes exactly that
// setting with the control's rule and runs what follows from it (the PFIR setup, the register
// computation). A window then only shows the result, and undo/redo restore a Snapshot.
#pragma once

#include "workspace/ConfigurationActions.h"
#include "workspace/Edit.h"
#include "workspace/Workspace.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

enum class EditRefusal {
    None,
    FileNameTooLong, // the bare file name is longer than kMaxPfirFileName
    ModeNotOffered,  // the module type does not offer the mode
    OutOfRange,      // a channel, list index or box state outside what the control offers
};

struct EditOutcome {
    EditRefusal refusal = EditRefusal::None; // nothing was changed
    bool responses = false;                  // the response windows and the main plot follow
    bool plotReload = false;   // a coefficient file was loaded: the main plot draws anew
    bool shiftRefused = false; // the manual shift field holds no integer: nothing computed
    std::vector<Message> coefficientErrors; // error windows of files that failed to load
};

// Applies `pending` (edits of fields the user changed but did not enter, in commit order), then
// `edit`, each with its control's rule, then what follows from them, in the order the main
// window's chains run it. A refused edit changes nothing at all.
EditOutcome ApplyEdit(Workspace& ws, const Edit& edit, std::span<const Edit> pending = {});

// The fields a commit read before one whose text was no number: written with their rules, and
// nothing follows (the chain stops at the failing field). Refused edits are left out.
void WriteEdits(Workspace& ws, std::span<const Edit> edits);

// Whether the control's chain reads the other edit fields first (a commit).
bool EditCommits(EditKey key);

// What undo and redo restore: the settings and the filters loaded for them.
struct Snapshot {
    DdcSettings settings;
    std::array<ChannelFilter, kChannels> filters{};
};
Snapshot TakeSnapshot(const Workspace& ws);
// The snapshot back into the workspace, and the register computation on it.
bool RestoreSnapshot(Workspace& ws, const Snapshot& snapshot);
// Whether two settings differ in anything the settings file stores or in the channel shown.
bool SettingsDiffer(const DdcSettings& a, const DdcSettings& b);

// `gc5016cli set`: KEY=VALUE into an edit, with the channel addressed (-1: the selected one).
struct EditParse {
    std::optional<Edit> edit;
    std::string error; // English, one line, naming the key or value
};
EditParse ParseEditAssignment(std::string_view assignment, int channel);
// The keys `set` takes, for its usage text.
std::vector<std::string> EditKeyNames();

} // namespace gc
