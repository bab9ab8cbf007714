// The sides of a diff on disk: one configuration written in every kind of file compares equal to
// itself in every other kind, one changed setting gives exactly the fields it feeds, and a
// damaged side is refused with a reason.
#include "workspace/DiffSides.h"

#include "chipfiles/Gc101.h"
#include "registers/RegisterTableFile.h"
#include "support/TestFiles.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

const fs::path kDemo = GC_DEMO_DIR;
const fs::path kData = fs::path(GC_TEST_DATA) / "diff";

// The register list as a gc101 image: a page select before each run of writes to one page.
std::string AsGc101(const RegisterImage& image) {
    std::string out;
    int page = -1;
    char line[64];
    for (RegisterImageEntry e : image.entries()) {
        if (EntryPage(e) != page) {
            page = EntryPage(e);
            std::snprintf(line, sizeof line, "wr    2 %x\r\n", static_cast<unsigned>(page));
            out += line;
        }
        // The page register itself is written by the selects above.
        if (EntryPage(e) == 0 && EntryRegister(e) == kPageSelectAddress) continue;
        std::snprintf(line, sizeof line, "wr    %x %x\r\n", unsigned{EntryRegister(e)},
                      unsigned{EntryValue(e)});
        out += line;
    }
    return out;
}

// Writes the configuration of `lab` as name.lab, name.prg (by "Записать"), name.tbl and
// name.gc101 into `dir`.
void WriteAllKinds(const fs::path& lab, const fs::path& dir, const std::string& name) {
    auto ws = std::make_unique<Workspace>();
    ws->workDir = kDemo;
    ASSERT_TRUE(RunStartUp(*ws, lab).settingsRead);
    ASSERT_TRUE(WriteRegisterTable(dir / (name + ".tbl"), ws->store));
    const SaveResult saved = SaveConfiguration(*ws, dir / (name + ".lab"));
    ASSERT_TRUE(saved.settingsWritten && saved.programWritten);
    ASSERT_TRUE(WriteWholeFile(dir / (name + ".gc101"), AsGc101(ws->image)));
}

std::set<std::string> Differences(const fs::path& a, const fs::path& b) {
    const DiffSide sa = ReadDiffSide(a, kDemo, 0), sb = ReadDiffSide(b, kDemo, 0);
    EXPECT_TRUE(sa.read.set && sb.read.set) << sa.read.error << sb.read.error;
    EXPECT_TRUE(sa.warnings.empty() && sb.warnings.empty());
    if (!sa.read.set || !sb.read.set) return {};
    std::set<std::string> out;
    for (const FieldDifference& d : CompareFieldSets(*sa.read.set, *sb.read.set).differences)
        out.insert(std::string(1, static_cast<char>('A' + d.channel)) + ":" + d.field);
    return out;
}

class DiffSidesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder("gc_diff");
        WriteAllKinds(kDemo / "CONFIGS" / "std.lab", folder_->path(), "base");
        WriteAllKinds(kData / "nco_b.lab", folder_->path(), "nco");
    }
    static void TearDownTestSuite() { delete folder_; }
    static fs::path File(const std::string& name) { return folder_->path() / name; }
    static inline TempFolder* folder_ = nullptr;
};

const char* const kKinds[] = {".lab", ".prg", ".tbl", ".gc101"};

bool HoldsFields(const std::string& kind) {
    return kind == ".lab" || kind == ".tbl";
}

TEST_F(DiffSidesTest, OneConfigurationInTwoFormsHasNoDifference) {
    for (const char* a : kKinds)
        for (const char* b : kKinds)
            EXPECT_EQ(Differences(File(std::string("base") + a), File(std::string("base") + b)),
                      std::set<std::string>{})
                << a << " vs " << b;
}

// The NCO of channel B feeds its three frequency registers and, where both sides hold the
// pseudo registers, the frequency in MHz.
TEST_F(DiffSidesTest, OneChangedSettingGivesTheFieldsItFeeds) {
    for (const char* a : kKinds)
        for (const char* b : kKinds) {
            std::set<std::string> want{"B:freq_lsb", "B:freq_mid", "B:freq_msb"};
            if (HoldsFields(a) && HoldsFields(b)) want.insert("B:freq");
            EXPECT_EQ(Differences(File(std::string("base") + a), File(std::string("nco") + b)),
                      want)
                << a << " vs " << b;
        }
}

TEST_F(DiffSidesTest, DamagedSidesAreRefusedWithAReason) {
    const struct {
        fs::path path;
        const char* error;
    } cases[] = {
        {kData / "damaged.prg", "line 5: expected"},
        {kData / "damaged.tbl", "no line names a register field"},
        {kData / "damaged.gc101", "line 3: no address and value"},
        {kData / "damaged.lab", "no line names a setting"},
        {kData / "missing.prg", "cannot open the file"},
        {kData / "missing.lab", "cannot open the file"},
        {kData / "nco_b.txt", "unknown kind of file"},
    };
    for (const auto& c : cases) {
        const DiffSide side = ReadDiffSide(c.path, kDemo, 0);
        EXPECT_FALSE(side.read.set) << c.path;
        EXPECT_EQ(side.read.error.rfind(c.error, 0), 0u) << c.path << ": " << side.read.error;
    }
}

TEST_F(DiffSidesTest, SettingsThatRecordWouldRefuseAreRefused) {
    const fs::path lab = File("refused.lab");
    ASSERT_TRUE(WriteWholeFile(lab, "CicM0Dec 4 4 4 8\r\n"));
    const DiffSide side = ReadDiffSide(lab, kDemo, 0);
    EXPECT_FALSE(side.read.set);
    EXPECT_NE(side.read.error.find("saving it is refused: the total decimations"), std::string::npos)
        << side.read.error;
}

} // namespace
