/*
 * Provides whole-file replacement through a temporary file and a rename, printf-style appending to
 * a string, a CR LF aware piece reader and an explanation of why a write failed.
 * WriteFileAtomically runs StageFileBeside and then ReplaceWithStaged, and cleans up when the
 * second step fails. WriteFailureReason reads errno first, so it must be called right after the
 * failed write.
 */
#include "base/TextFile.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace gc {

namespace fs = std::filesystem;

std::string StageFileBeside(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The temporary file is a hidden name in the target's own folder, so the later rename stays on
    // one filesystem. For example, "cfg/a.set" stages as "cfg/.a.set.XXXXXX", and mkstemp replaces
    // the X's.
    std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return {};
    bool ok = true;
    size_t done = 0;
    // write may store fewer bytes than asked, so the loop continues from `done`. A return of 0 or
    // less ends it as a failure.
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // No fsync: the rename already keeps a reader from ever seeing a half-written file, and a
    // flush to the platters per save would make saving several times slower than the write.
    if (::close(fd) != 0) ok = false;
    // tmpl now holds the name mkstemp filled in.
    if (ok) return tmpl;
    std::error_code ec;
    fs::remove(tmpl, ec);
    return {};
}

bool ReplaceWithStaged(const std::string& staged, const fs::path& path) {
    // mkstemp creates the file for the owner only; a settings file is an ordinary document.
    std::error_code ec;
    fs::permissions(staged,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read,
                    ec);
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // new one.
    return std::rename(staged.c_str(), path.c_str()) == 0;
}

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
    const std::string staged = StageFileBeside(path, content);
    if (staged.empty()) return false;
    // ReplaceWithStaged leaves the staged file behind on failure, so it is removed here.
    if (ReplaceWithStaged(staged, path)) return true;
    std::error_code ec;
    fs::remove(staged, ec);
    return false;
}

void AppendF(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up `args`. The copy feeds the second pass when the text needs 512
    // bytes or more.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(n));
    } else {
        // The extra byte holds the NUL that vsnprintf writes. Only the n text bytes are appended.
        std::string big(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        out.append(big.data(), static_cast<size_t>(n));
    }
    va_end(copy);
}

TextPieceReader::TextPieceReader(const std::filesystem::path& path) {
    std::error_code ec;
    // For a folder, file_ stays null, so IsOpen is false and Next returns false at once.
    if (std::filesystem::is_directory(path, ec)) return;
    file_ = std::fopen(path.c_str(), "rb");
}

TextPieceReader::~TextPieceReader() {
    if (file_ != nullptr) std::fclose(file_);
}

int TextPieceReader::GetChar() {
    const int c = std::getc(file_);
    // A CR followed by LF becomes '\n'. Otherwise the peeked character is pushed back, so "a\r\rb"
    // yields a, CR, CR, b.
    if (c != '\r') return c;
    const int next = std::getc(file_);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_);
    return '\r';
}

bool TextPieceReader::Next(std::string& piece, size_t maxPiece) {
    piece.clear();
    if (file_ == nullptr) return false;
    // A line longer than maxPiece is split, and the rest arrives in later calls. A maxPiece of 0
    // gives an empty piece and false even when the file has more.
    while (piece.size() < maxPiece) {
        const int c = GetChar();
        if (c == EOF) break;
        piece.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !piece.empty();
}

namespace fs = std::filesystem;

Message WriteFailureReason(const fs::path& path) {
    // errno is saved first because the filesystem checks below may overwrite it.
    const int saved = errno;
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return {MessageCode::FolderMissing, {folder.string()}};
    if (::access(folder.c_str(), W_OK) != 0)
        return {MessageCode::FolderNotWritable, {folder.string()}};
    if (fs::is_directory(path, ec)) return {MessageCode::PathIsFolder, {path.string()}};
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)
        return {MessageCode::FileWriteProtected, {path.string()}};
    // When no check matched and errno was 0, only the generic WriteFailed remains.
    if (saved != 0) return {MessageCode::SystemReason, {std::strerror(saved)}};
    return MessageCode::WriteFailed;
}

} // namespace gc
