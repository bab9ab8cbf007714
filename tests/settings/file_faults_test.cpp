// Faults while files are written: whatever was on disk before a failed write is still there byte
// for byte, the caller hears of the failure, and no temporary file is left behind. CI runs as
// root, whom permission bits do not stop, so the faults are made the way they reach root too: a
// folder where the file should be, a missing folder, a file marked immutable, a read-only mount,
// a full file system (a tiny tmpfs) and a file size limit that stops the write midway. Faults
// that need a mount or the immutable flag are skipped where the machine does not allow them.
#include "chipfiles/ProgramFile.h"
#include "filters/CoefficientFiles.h"
#include "registers/RegisterTableFile.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "workspace/ConfigurationActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

// One writer of the configurator: writes its file to `path` and says whether it did.
struct Writer {
    const char* name;
    const char* file;
    std::function<bool(const fs::path&)> write;
};

std::vector<Writer> Writers() {
    static const DdcSettings settings;
    static const RegisterFieldStore store;
    return {
        {"settings file", "std.lab",
         [](const fs::path& p) { return WriteSettingsFile(settings, 0, p); }},
        {"program file", "std.prg",
         [](const fs::path& p) {
             RegisterImage image;
             BuildRegisterImage(image, store, PfirPages{}, CoefficientEmission{});
             return WriteProgramFile(p, image, settings, 0, 0xF);
         }},
        {"register table", "exper.tbl",
         [](const fs::path& p) { return WriteRegisterTable(p, store); }},
        {"coefficient file", "lp.taps",
         [](const fs::path& p) {
             std::vector<int16_t> taps(512, -1234);
             return WriteTapsFile(taps, p) == 1;
         }},
    };
}

const std::string kOld = "the file as it was before the write\r\nsecond line\r\n";

// A tmpfs mounted for one test and taken away after it.
class Tmpfs {
  public:
    Tmpfs(const fs::path& at, const char* options) : at_(at) {
        fs::create_directories(at);
        mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
    }
    ~Tmpfs() {
        if (mounted_) umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    bool RemountReadOnly() const {
        return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    fs::path at_;
    bool mounted_ = false;
};

// Sets or clears the immutable flag, which stops even root from replacing the file.
bool SetImmutable(const fs::path& p, bool on) {
    const int fd = open(p.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

// Writes past `bytes` fail with EFBIG (SIGXFSZ ignored) while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Set() const { return set_; }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

class FileFaultsTest : public ::testing::Test {
  protected:
    // Runs every writer over an old file in `folder` while `fault` is in force (`fault` returns
    // false when it cannot be made here) and checks that nothing of the old file is lost.
    void EveryWriterFailsCleanly(const fs::path& folder,
                                 const std::function<bool(const fs::path&)>& makeFault,
                                 const std::function<void(const fs::path&)>& clearFault) {
        for (const Writer& w : Writers()) {
            SCOPED_TRACE(w.name);
            const fs::path target = folder / w.file;
            WriteWholeFile(target, kOld);
            if (!makeFault(target)) GTEST_SKIP() << "the fault cannot be made on this machine";
            const std::vector<std::string> before = Listing(folder);
            EXPECT_FALSE(w.write(target));
            const std::vector<std::string> after = Listing(folder);
            clearFault(target);
            EXPECT_EQ(after, before);
            EXPECT_EQ(ReadWholeFile(target), kOld);
            fs::remove(target);
        }
    }

    const TempFolder folder_{"gc_faults"};
    const fs::path dir_ = folder_.path();
};

TEST_F(FileFaultsTest, FolderInPlaceOfTheFile) {
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        const fs::path target = dir_ / w.file;
        fs::create_directory(target);
        WriteWholeFile(target / "inside", kOld);
        EXPECT_FALSE(w.write(target));
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(ReadWholeFile(target / "inside"), kOld);
        EXPECT_EQ(Listing(dir_), std::vector<std::string>{w.file});
        fs::remove_all(target);
    }
}

TEST_F(FileFaultsTest, MissingFolderCreatesNothing) {
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(w.write(dir_ / "missing" / w.file));
        EXPECT_TRUE(Listing(dir_).empty());
    }
}

TEST_F(FileFaultsTest, FileThatCannotBeReplaced) {
    EveryWriterFailsCleanly(
        dir_, [](const fs::path& p) { return SetImmutable(p, true); },
        [](const fs::path& p) { SetImmutable(p, false); });
}

TEST_F(FileFaultsTest, ReadOnlyFolder) {
    const fs::path folder = dir_ / "ro";
    if (geteuid() != 0) {
        fs::create_directory(folder);
        EveryWriterFailsCleanly(
            folder,
            [&](const fs::path&) {
                fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
                return true;
            },
            [&](const fs::path&) {
                fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
            });
        return;
    }
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        const Tmpfs tmpfs(folder, "size=1m");
        if (!tmpfs.Mounted()) GTEST_SKIP() << "no tmpfs mount here";
        WriteWholeFile(folder / w.file, kOld);
        ASSERT_TRUE(tmpfs.RemountReadOnly());
        EXPECT_FALSE(w.write(folder / w.file));
        EXPECT_EQ(Listing(folder), std::vector<std::string>{w.file});
        EXPECT_EQ(ReadWholeFile(folder / w.file), kOld);
    }
}

TEST_F(FileFaultsTest, FullDisk) {
    const fs::path folder = dir_ / "full";
    const Tmpfs tmpfs(folder, "size=64k");
    if (!tmpfs.Mounted()) GTEST_SKIP() << "no tmpfs mount here";
    EveryWriterFailsCleanly(
        folder,
        [&](const fs::path&) {
            // Fill the file system to its last block.
            std::FILE* f = std::fopen((folder / "filler").c_str(), "wb");
            if (f == nullptr) return false;
            const std::string block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
            }
            std::fclose(f);
            return true;
        },
        [&](const fs::path&) { fs::remove(folder / "filler"); });
}

TEST_F(FileFaultsTest, WriteStoppedMidway) {
    std::unique_ptr<FileSizeLimit> limit;
    EveryWriterFailsCleanly(
        dir_,
        [&](const fs::path&) {
            // Every file these writers make is far longer than 100 bytes.
            limit = std::make_unique<FileSizeLimit>(100);
            return limit->Set();
        },
        [&](const fs::path&) { limit.reset(); });
}

// The actions on a working folder: "Записать" and the shutdown save on a disk that fills up
// report the failure and keep what was saved before; a coefficient file that vanishes before
// "Считать" leaves its channel's filter, and so the next program file, as they were.
class ActionFaultsTest : public FileFaultsTest {
  protected:
    void SetUp() override {
        fs::create_directory(dir_ / "CONFIGS");
        fs::create_directory(dir_ / "FILTERS");
        std::string taps;
        for (int i = 0; i < 64; ++i)
            taps += " " + std::to_string(100 + (i < 32 ? i : 63 - i)) + "\r\n";
        WriteWholeFile(dir_ / "FILTERS" / "sym64.taps", taps);
        DdcSettings s;
        s.CicDec = s.CicM0Dec = {4, 4, 4, 4};
        s.FirDec = {2, 2, 2, 2};
        for (int c = 0; c < kChannels; ++c)
            s.SetPfirFileName(c, "sym64.taps");
        ASSERT_TRUE(WriteSettingsFile(s, 0, dir_ / "CONFIGS" / "std.lab"));
        ws_.workDir = dir_;
        RunStartUp(ws_);
    }

    Workspace ws_;
};

TEST_F(ActionFaultsTest, SaveAndShutdownOnAFullDiskKeepTheOldFiles) {
    const fs::path lab = dir_ / "CONFIGS" / "mine.lab";
    const SaveResult first = SaveConfiguration(ws_, lab);
    ASSERT_TRUE(first.settingsWritten && first.programWritten);
    const std::string oldLab = ReadWholeFile(lab), oldPrg = ReadWholeFile(first.programPath);
    const std::string oldStd = ReadWholeFile(dir_ / "CONFIGS" / "std.lab");
    const std::vector<std::string> before = Listing(dir_ / "CONFIGS");

    ws_.settings.FreqNCO[0] = 1234567; // something that would change both files
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Set());
        const SaveResult r = SaveConfiguration(ws_, lab);
        EXPECT_FALSE(r.refusal);
        EXPECT_FALSE(r.settingsWritten);
        EXPECT_FALSE(r.programWritten);
        EXPECT_FALSE(ShutdownSave(ws_));
    }
    EXPECT_EQ(ReadWholeFile(lab), oldLab);
    EXPECT_EQ(ReadWholeFile(first.programPath), oldPrg);
    EXPECT_EQ(ReadWholeFile(dir_ / "CONFIGS" / "std.lab"), oldStd);
    EXPECT_EQ(Listing(dir_ / "CONFIGS"), before);

    // Once there is room again the same save goes through.
    const SaveResult again = SaveConfiguration(ws_, lab);
    EXPECT_TRUE(again.settingsWritten && again.programWritten);
    EXPECT_NE(ReadWholeFile(lab), oldLab);
}

TEST_F(ActionFaultsTest, ShutdownSaveWithoutAConfigsFolderWritesNothing) {
    fs::remove_all(dir_ / "CONFIGS");
    WriteWholeFile(dir_ / "CONFIGS", kOld); // a plain file of that name is no folder either
    EXPECT_FALSE(ShutdownSave(ws_));
    EXPECT_EQ(ReadWholeFile(dir_ / "CONFIGS"), kOld);
    EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"CONFIGS", "FILTERS"}));
}

TEST_F(ActionFaultsTest, VanishedCoefficientFileKeepsTheFilterAndTheProgramFile) {
    const SaveResult before = SaveConfiguration(ws_, dir_ / "CONFIGS" / "a.lab");
    ASSERT_TRUE(before.programWritten);
    fs::remove(dir_ / "FILTERS" / "sym64.taps");

    const ReadResult r = ReadConfiguration(ws_, dir_ / "CONFIGS" / "a.lab");
    EXPECT_TRUE(r.settingsRead);
    ASSERT_EQ(r.coefficientErrors.size(), 4u);
    for (const Message& error : r.coefficientErrors)
        EXPECT_EQ(error, (Message{MessageCode::CoefficientFileMissing, {"FILTERS/sym64.taps"}}));
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(ws_.filters[c].FileTapCount, 64);
        EXPECT_EQ(ws_.store.ncoefs[c], 64);
    }
    const SaveResult after = SaveConfiguration(ws_, dir_ / "CONFIGS" / "b.lab");
    ASSERT_TRUE(after.programWritten);
    // The same settings and the same filters give the same program file.
    EXPECT_EQ(ReadWholeFile(after.programPath), ReadWholeFile(before.programPath));
}

} // namespace
