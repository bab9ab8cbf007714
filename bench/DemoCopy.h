// The demo working folder copied to a temporary folder for one benchmark, so that its files
// stay as they are whatever the benchmark writes; removed again with the copy.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace gc::bench {

struct DemoCopy {
    std::filesystem::path dir;
    DemoCopy() {
        char pattern[] = "/tmp/gc5016-bench-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::copy(GC_DEMO_DIR, dir, std::filesystem::copy_options::recursive);
    }
    ~DemoCopy() { std::filesystem::remove_all(dir); }
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;
};

} // namespace gc::bench
