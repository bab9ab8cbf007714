/*
 * Carries out the shared test file helpers. TempFolder makes a uniquely named directory with
 * mkdtemp and removes it recursively on destruction, and its WriteFile goes through
 * WriteWholeFile. The other helpers read a whole file, list a folder in sorted order and build
 * symmetric tap text.
 */
#include "support/TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gc::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view tag) {
    // mkdtemp replaces the XXXXXX in place, which needs the writable buffer from data().
    std::string tmpl = "/tmp/" + std::string(tag) + "_XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder " + tmpl);
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(path_, ec);
}

fs::path TempFolder::WriteFile(std::string_view name, std::string_view bytes) const {
    const fs::path p = path_ / name;
    WriteWholeFile(p, bytes);
    return p;
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

std::string SymmetricTapsText(int n, int base, int step) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += ' ' + std::to_string(base + step * std::min(i, n - 1 - i)) + "\r\n";
    return text;
}

} // namespace gc::test
