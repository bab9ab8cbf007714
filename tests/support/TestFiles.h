// File plumbing the tests share: a temporary folder that cleans up after itself, and reading or
// writing a whole file byte for byte (no newline translation, so CR LF stays as written).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gc::test {

// A fresh folder under /tmp (named "<tag>_XXXXXX"), removed with everything in it when the
// object goes, also when a test stops early on a failed assertion. Throws when no folder can be
// made, which the test framework reports as a failure of the test that wanted one.
class TempFolder {
  public:
    explicit TempFolder(std::string_view tag = "gc_test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to the file `name` in the folder and gives its path.
    std::filesystem::path WriteFile(std::string_view name, std::string_view bytes) const;

  private:
    std::filesystem::path path_;
};

// A coefficient file's text of n taps rising from `base` by `step` to the middle and falling back
// (tap i is base + step x min(i, n - 1 - i)), one " value" per CR LF line.
std::string SymmetricTapsText(int n, int base, int step);

// The whole file as it is on disk; empty when it cannot be opened.
std::string ReadWholeFile(const std::filesystem::path& path);

// Every name in a folder, sorted, so a left-over temporary file shows.
std::vector<std::string> Listing(const std::filesystem::path& folder);

// Creates or truncates the file and writes `bytes` to it; false when that fails.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace gc::test
