#include "chipfiles/Gc101.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;

namespace {

class Gc101Test : public ::testing::Test {
  protected:
    fs::path Write(const std::string& bytes, const char* name = "in.gc101") {
        return folder_.WriteFile(name, bytes);
    }
    const TempFolder folder_{"gc_gc101"};
    const fs::path dir_ = folder_.path();
};

struct Rec {
    uint16_t address;
    uint16_t value;
};

struct ReadCase {
    const char* what;
    std::string bytes;
    int count;
    std::vector<Rec> records; // records 0..n-1 after the read
};

// Every line carries the six-character prefix "write " unless the case is about the prefix.
TEST_F(Gc101Test, ReaderEdgeCases) {
    const std::string longLine = "write 10 20" + std::string(68, ' ') + "abcdef 11 22\n";
    ASSERT_EQ(longLine.size(), 79u + 13u); // the first piece ends inside the blanks
    const ReadCase cases[] = {
        {"LF and CR LF lines", "write 2 10\r\nwrite 10 abcd\n", 2, {{2, 0x10}, {0x10, 0xabcd}}},
        {"prefix is any six characters", "######1f 0x7\n", 1, {{0x1f, 7}}},
        {"0x prefixes, signs and blanks",
         "write   0X1a\t\t-1 trailing words\nwrite +2 -0x10\n",
         2,
         {{0x1a, 0xffff}, {2, 0xfff0}}},
        {"huge numbers keep their low 16 bits",
         "write 123456789abcdef0123456789 fedcba98765432101234\nwrite 1ff 12345\n",
         2,
         {{0x6789, 0x1234}, {0x1ff, 0x2345}}},
        {"short lines are skipped, not counted",
         "\nwrite\nab\r\nwrite \nwrite 5 6\n123456\r\nwrite 7 8",
         2,
         {{5, 6}, {7, 8}}},
        {"a long line is read in pieces of 79 characters",
         longLine,
         2,
         {{0x10, 0x20}, {0x11, 0x22}}},
        {"a NUL byte ends the line text",
         std::string("write 3\0 4\nwrite 5 6\n", 22),
         2,
         {{0, 0}, {5, 6}}},
        {"empty file", "", 0, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Gc101Store store; // fresh: records that are not scanned stay 0
        EXPECT_EQ(ReadGc101(Write(c.bytes), store), c.count);
        EXPECT_EQ(store.count, c.count);
        for (size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(store.records[i].address, c.records[i].address) << "record " << i;
            EXPECT_EQ(store.records[i].value, c.records[i].value) << "record " << i;
        }
    }
}

TEST_F(Gc101Test, UnscannedLinesCountAndKeepTheirRecordAndFailedOpensKeepTheStore) {
    Gc101Store store;
    ASSERT_EQ(ReadGc101(Write("write 1 2\nwrite 3 4\nwrite 5 6\n"), store), 3);
    // Line 0 has one number only, line 1 none: both count, neither number is taken.
    EXPECT_EQ(ReadGc101(Write("write 9 zz\nwrite zz 9\n"), store), 2);
    EXPECT_EQ(store.records[0].address, 1);
    EXPECT_EQ(store.records[0].value, 2);
    EXPECT_EQ(store.records[1].address, 3);
    EXPECT_EQ(store.records[2].address, 5); // past the count: the earlier read's record
    EXPECT_EQ(store.count, 2);

    EXPECT_EQ(ReadGc101(dir_ / "missing.gc101", store), -1);
    EXPECT_EQ(ReadGc101(dir_, store), -1); // a folder is no file
    EXPECT_EQ(store.count, 2);
    EXPECT_EQ(store.records[0].value, 2);
}

TEST_F(Gc101Test, AtMost2000LinesAreRead) {
    std::string bytes;
    for (int i = 0; i < 2100; ++i)
        bytes += "write 10 " + std::to_string(i) + "\n";
    Gc101Store store;
    EXPECT_EQ(ReadGc101(Write(bytes), store), 2000);
    EXPECT_EQ(store.records[1999].value, 0x1999); // "1999" read as hexadecimal
}

TEST_F(Gc101Test, RegisterListFollowsThePageSelects) {
    Gc101Store store;
    const int n = ReadGc101(Write("write 10 1\n" // before any select: page 0
                                  "write 2 10\n" // page 16
                                  "write 11 2\n"
                                  "write 2 81\n"  // page 129
                                  "write 1ff 3\n" // register keeps its low 8 bits
                                  "write 2 0\n"   // back to page 0
                                  "write 3 4\n"
                                  "write 2 1a1\n" // page select keeps the low 8 bits: 0xa1
                                  "write 15 5\n"),
                            store);
    ASSERT_EQ(n, 9);
    RegisterImage image;
    image.append(1, 2, 3); // replaced, not appended to
    EXPECT_EQ(Gc101ToRegisterList(store, n, image), 5);
    const uint32_t expected[] = {PackImageEntry(0x00, 0x10, 1), PackImageEntry(0x10, 0x11, 2),
                                 PackImageEntry(0x81, 0xff, 3), PackImageEntry(0x00, 0x03, 4),
                                 PackImageEntry(0xa1, 0x15, 5)};
    ASSERT_EQ(image.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(image.entry(i), expected[i]) << i;

    // A count beyond the records read (or a failed read's -1) converts only what is there.
    EXPECT_EQ(Gc101ToRegisterList(store, 3, image), 2);
    EXPECT_EQ(Gc101ToRegisterList(store, 5000, image), 5);
    EXPECT_EQ(Gc101ToRegisterList(store, -1, image), 0);
}

std::string PageLines(int page, int first, int words) {
    char line[32];
    std::snprintf(line, sizeof line, "write 2 %x\n", page);
    std::string s = line;
    for (int j = 0; j < words; ++j) {
        std::snprintf(line, sizeof line, "write %x %x\n", 0x10 + j, first + j);
        s += line;
    }
    return s;
}

TEST_F(Gc101Test, MergeTakesTheFirstSelectAndNeverReadsPastTheRecords) {
    Gc101Store store;
    // Page 0x11 (channel A sequencing) twice: the first wins. Page 0x110 is not page 0x11 (the
    // whole 16-bit value is compared). Page 0x30 (channel B order) is followed by 5 records only.
    const std::string bytes = "write 2 110\nwrite 10 dead\n" + PageLines(0x11, 0x100, 16) +
                              PageLines(0x11, 0x200, 16) + PageLines(0x10, 0x300, 16) +
                              PageLines(0x30, 0x400, 4);
    const int n = ReadGc101(Write(bytes), store);
    ASSERT_EQ(n, 2 + 17 * 3 + 5);

    RegisterFieldStore fields;
    fields.ch[3].orderPage.fill(0x5555); // no select for page 0x70: becomes zeros
    MergeReadBackPages(store, store.count, fields);
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(fields.ch[0].seqPage[j], 0x100 + j);
        EXPECT_EQ(fields.ch[0].orderPage[j], 0x300 + j);
        EXPECT_EQ(fields.ch[1].orderPage[j], j < 4 ? 0x400 + j : 0) << j;
        EXPECT_EQ(fields.ch[3].orderPage[j], 0);
    }

    // Records left by an earlier, longer read are not part of a later, shorter one.
    EXPECT_EQ(ReadGc101(Write(PageLines(0x31, 0x600, 2)), store), 3);
    MergeReadBackPages(store, store.count, fields);
    EXPECT_EQ(fields.ch[1].seqPage[1], 0x601);
    EXPECT_EQ(fields.ch[1].seqPage[2], 0); // record 3 still holds the old 0x100 + 1
    EXPECT_EQ(fields.ch[0].seqPage[0], 0);
}

TEST_F(Gc101Test, BeRamTakesTheSecondPageTableFromAppl) {
    fs::create_directory(dir_ / "Appl");
    Write(PageLines(0x11, 0x10, 16) + PageLines(0x71, 0x70, 16), "Appl/workcmd.gc101");
    Gc101Store store;
    BeRamStore beRam{};
    EXPECT_EQ(ReadBeRam(dir_, store, beRam), 34);
    EXPECT_EQ(beRam[0][15], 0x1f);
    EXPECT_EQ(beRam[3][0], 0x70);
    EXPECT_EQ(beRam[1][0], 0);

    // No file: the previous read's records are used again.
    beRam = {};
    fs::remove(dir_ / "Appl/workcmd.gc101");
    EXPECT_EQ(ReadBeRam(dir_, store, beRam), -1);
    EXPECT_EQ(beRam[3][15], 0x7f);
}

} // namespace
