// gc101 register images: the lists of register writes with which cmd5016 programs a GC5016
// through the vendor's evaluation module. We read them to convert them into program files
// ("gc101->prg"), to take the tool's order and sequencing pages for comparison ("Write *.prg")
// and to fill the BeRam store ("Read  BeRam").
#pragma once

#include "registers/RegisterFieldStore.h"
#include "registers/RegisterImage.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace gc {

inline constexpr int kGc101MaxRecords = 2000;
// Pieces longer than this are cut and each taken as a line, as the original line reader did.
inline constexpr size_t kGc101Piece = 79;
// Characters of every line before its two numbers.
inline constexpr size_t kGc101Prefix = 6;
// Register address of the page register: a write to it selects the page of what follows.
inline constexpr uint16_t kPageSelectAddress = 2;

struct Gc101Record {
    uint16_t address = 0; // register within the selected page; 2 selects the page
    uint16_t value = 0;   // the word written; for address 2 the page that follows
};

// The records of the last read, kept until the next one. A read overwrites records from the
// start; records past its count keep what an earlier read left there, and a line that yields no
// two numbers keeps its record's old content too.
struct Gc101Store {
    std::array<Gc101Record, kGc101MaxRecords> records{};
    int count = 0; // records the last successful read produced
};

// The tool's second page table of each channel, taken by "Read  BeRam".
using BeRamStore = std::array<std::array<uint16_t, kFieldPageWords>, kFieldChannels>;

// Scans the text after a line's prefix as "%x %x" would, safely: white space, an optional sign,
// an optional 0x, hexadecimal digits; white space; the same again. The numbers keep their low 16
// bits (a minus sign negates modulo 2^16). False, with neither number taken, when the text does
// not begin with two such numbers.
bool ScanGc101Pair(std::string_view text, uint16_t& address, uint16_t& value);

// Reads a gc101 file into the store: of every line the first six characters are skipped and the
// rest scanned for the address and the value. At most 2000 lines are taken; a line of fewer than
// seven characters (line end not counted) carries no numbers and is skipped without counting.
// Returns the number of lines taken (0..2000), or -1 when the file cannot be opened (the store
// is left as it was).
int ReadGc101(const std::filesystem::path& path, Gc101Store& store);

// What a read took on trust: lines that yielded no two numbers (and so kept their record's old
// content) and whether lines were left unread past the 2000th.
struct Gc101ReadFaults {
    int unscanned = 0;      // lines taken without two numbers
    int firstUnscanned = 0; // the first of them, counting pieces from 1; 0 when none
    bool moreLines = false; // the file goes on past the last record taken
};
int ReadGc101(const std::filesystem::path& path, Gc101Store& store, Gc101ReadFaults& faults);

// Replaces the register list with the writes of the first `count` records (at most the records
// read): a page select sets the page of the records after it (page 0 before the first) and is
// not listed; every other record becomes (page, low 8 bits of its address, value). Returns the
// number of entries listed.
int Gc101ToRegisterList(const Gc101Store& store, int count, RegisterImage& image);

// The 16 values that follow the first select of `page` among the first `count` records. A
// record's whole 16-bit value is compared with the page. Words the records do not reach (no such
// page select, or fewer than 16 records after it) are 0.
std::array<uint16_t, kFieldPageWords> Gc101PageWords(const Gc101Store& store, int count,
                                                     uint16_t page);

// Copies the tool's pages into the channel records: the 16 words after the select of page
// 32*c + 17 become channel c's seqPage, those after page 32*c + 16 its orderPage.
void MergeReadBackPages(const Gc101Store& store, int count, RegisterFieldStore& fields);

// "Read  BeRam": reads <work>/Appl/workcmd.gc101 (a file that cannot be opened leaves the
// records of the previous read) and takes the 16 words after page 32*c + 17 of each channel.
// Returns what ReadGc101 returned.
int ReadBeRam(const std::filesystem::path& workFolder, Gc101Store& store, BeRamStore& beRam);

} // namespace gc
