/*
 * Turns one file of any supported kind into a FieldSet for comparison, together with warnings and
 * a refusal reason. Register-level kinds are handed straight to the field-file reader. A settings
 * file goes through a fresh Workspace instead: start-up on that file, then the preparing half of a
 * save. Its fields therefore come from the computed register store and image, not from the text.
 */
#include "workspace/DiffSides.h"

#include "base/TextFile.h"
#include "settings/SettingsFile.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <cstring>
#include <memory>

namespace gc {

namespace {

// Whether any line begins with a settings keyword: the reader skips every other line without a
// word, so a file without one would silently stand for the default configuration.
bool NamesASetting(const std::filesystem::path& path) {
    // The file is read in settings-sized pieces, and a file that cannot be opened ends the loop at
    // once with false.
    TextPieceReader reader(path);
    std::string piece;
    while (reader.IsOpen() && reader.Next(piece, kSettingsPiece)) {
        const char* text = AsCString(piece).data();
        for (const SettingsKeyRow& row : SettingsKeyTable)
            if (std::strncmp(text, row.keyword, std::strlen(row.keyword)) == 0) return true;
    }
    return false;
}

} // namespace

DiffSide ReadSettingsSide(const std::filesystem::path& path, const std::filesystem::path& workDir,
                          int moduleType) {
    DiffSide side;
    // A new workspace for each side, so reading one side cannot change another side or the
    // program's own state.
    auto ws = std::make_unique<Workspace>();
    ws->moduleType = moduleType;
    ws->workDir = workDir;
    // The open and keyword checks come before start-up, which would otherwise compute the defaults
    // from an unreadable or empty file.
    if (!TextPieceReader(path).IsOpen()) {
        side.read.error = "cannot open the file";
        return side;
    }
    if (!NamesASetting(path)) {
        side.read.error = "no line names a setting";
        return side;
    }
    const StartUpResult start = RunStartUp(*ws, path);
    for (const Message& error : start.coefficientErrors)
        side.warnings.push_back(EnglishText(error));
    if (start.shiftRefused) side.warnings.push_back("the manual PFIR shift is no integer");
    // The refusal is checked here because FieldSetFromConfiguration needs the image that only a
    // successful preparation builds.
    const Message refusal = PrepareSave(*ws);
    if (refusal) {
        side.read.error = "saving it is refused: " + EnglishText(refusal);
        return side;
    }
    side.read.set = FieldSetFromConfiguration(ws->store, ws->image);
    return side;
}

DiffSide ReadDiffSide(const std::filesystem::path& path, const std::filesystem::path& workDir,
                      int moduleType) {
    SideKind kind{};
    if (!SideKindOf(path, kind)) {
        DiffSide side;
        side.read.error = "unknown kind of file (name it .prg, .tbl, .lab or .gc101)";
        return side;
    }
    // Only settings files need the working folder and module type; every other kind is read as it
    // stands.
    if (kind == SideKind::Settings) return ReadSettingsSide(path, workDir, moduleType);
    DiffSide side;
    side.read = ReadFieldSideFile(path, kind);
    return side;
}

} // namespace gc
