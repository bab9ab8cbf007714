// Text-file plumbing shared by every reader and writer of the configurator.
#pragma once

#include "base/Message.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace gc {

// Writes `content` to `path` through a temporary file in the same folder and a rename, so a
// failed write (full disk, read-only folder, file that cannot be replaced) leaves the old file
// as it was. Returns false on any failure; no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// The two halves of WriteFileAtomically, for a caller that replaces several files at once.
// StageFileBeside writes `content` to a new temporary file in the folder of `path` and gives its
// name; on failure it gives "" and leaves nothing behind. ReplaceWithStaged gives the staged file
// the permissions of an ordinary document and renames it onto `path`; on failure the staged file
// is still there for the caller to remove.
std::string StageFileBeside(const std::filesystem::path& path, std::string_view content);
bool ReplaceWithStaged(const std::string& staged, const std::filesystem::path& path);

// Why a file could not be written at `path`: the folder is missing or closed to writing, the name
// is a folder or a write-protected file, or the system's own reason (errno as the failed write
// left it).
Message WriteFailureReason(const std::filesystem::path& path);

// Appends printf-formatted text to `out`.
void AppendF(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Reads a text file the way a text-mode reader of the original platform does: a CR LF pair
// is one line end ("\n"), a lone LF is a line end too, and a lone CR is an ordinary character.
// Next() hands out pieces of at most `maxPiece` characters, each ending after its line end
// when the line fits (fgets semantics). Bytes are kept as they are, NUL included.
class TextPieceReader {
  public:
    explicit TextPieceReader(const std::filesystem::path& path);
    ~TextPieceReader();
    TextPieceReader(const TextPieceReader&) = delete;
    TextPieceReader& operator=(const TextPieceReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Next piece into `piece`; false at the end of the file.
    bool Next(std::string& piece, size_t maxPiece);

  private:
    int GetChar();
    std::FILE* file_ = nullptr;
};

// The piece as a C string sees it: cut at its first NUL byte.
inline std::string_view AsCString(const std::string& piece) {
    return std::string_view(piece.c_str());
}

} // namespace gc
