/*
 * Compares our register field store with the tool's table store and writes one line per
 * ComparisonFieldTable row whose values differ. Group names are turned into row indices at compile
 * time, and a static_assert checks that the groups are in order, do not overlap and leave out
 * exactly five rows. FormatComparisonReport walks the resolved rows through CompareRow, which
 * prints a row only when some channel differs and adds those channels to the count.
 * WriteComparisonReport then writes the text atomically.
 */
#include "chipfiles/ComparisonReport.h"

#include "registers/RegisterFieldTable.h"
#include "base/TextFile.h"

namespace gc {

namespace {

// Runs only at compile time; a name that is not in the table gives -1, which GroupsAreSound
// rejects, so a misspelt group name stops the build.
consteval int RowOf(std::string_view name) {
    const FieldTable table = ComparisonFieldTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return static_cast<int>(i);
    return -1;
}

struct GroupRows {
    int first;
    int last;
    bool printSigned;
};

consteval std::array<GroupRows, kComparisonGroups.size()> ResolveGroups() {
    std::array<GroupRows, kComparisonGroups.size()> rows{};
    for (size_t g = 0; g < kComparisonGroups.size(); ++g)
        rows[g] = {RowOf(kComparisonGroups[g].first), RowOf(kComparisonGroups[g].last),
                   kComparisonGroups[g].printSigned};
    return rows;
}

// Each group's row indices are fixed at compile time, so the report loop never searches by name.
constexpr std::array<GroupRows, kComparisonGroups.size()> kGroupRows = ResolveGroups();

// Every group names existing rows, in table order, without overlap; together they leave out
// exactly the five fields we do not compare.
consteval bool GroupsAreSound() {
    int next = 0;
    int compared = 0;
    for (const GroupRows& g : kGroupRows) {
        // A first row before `next` means overlap, wrong order or an unknown name (-1); a last row
        // before the first means a reversed range or an unknown end.
        if (g.first < next || g.last < g.first) return false;
        compared += g.last - g.first + 1;
        next = g.last + 1;
    }
    // With rows 0..9 and groups 0..3 and 5..9, `next` ends at 10 and `compared` is 9, so one row
    // is left out; here the last group must end at the final row and the gaps must total five.
    return next == kComparisonFieldRows && compared == kComparisonFieldRows - 5;
}
static_assert(GroupsAreSound());

// A 16-bit word as the group prints it.
int Printed16(int64_t value, bool printSigned) {
    // Only the low 16 bits count: 0x1FFFF and 0xFFFF both print as -1 when signed and as 65535
    // when not.
    const auto word = static_cast<uint16_t>(value);
    return printSigned ? int{static_cast<int16_t>(word)} : int{word};
}

void CompareRow(const FieldRow& row, bool printSigned, const RegisterFieldStore& ours,
                const ComparisonFieldStore& tool, std::string& out, int32_t& count) {
    const int channels = FieldChannelCount(row);
    const std::string name(row.name);
    int differing = 0;
    if (row.type == FieldReal32) {
        double a[kFieldChannels] = {};
        double b[kFieldChannels] = {};
        for (int c = 0; c < channels; ++c) {
            a[c] = ReadFieldReal(ours, row, c);
            b[c] = ReadFieldReal(tool, row, c);
            // Reals count as different only if they still differ after rounding to float.
            if (static_cast<float>(a[c]) != static_cast<float>(b[c])) ++differing;
        }
        if (differing == 0) return;
        if (channels == 1)
            AppendF(out, "%-22s %-8f  %-8f\r\n", name.c_str(), a[0], b[0]);
        else
            AppendF(out, "%-22s %-6f %-6f %-6f %-6f    %-6f %-6f %-6f %-6f\r\n", name.c_str(), a[0],
                    a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
    } else {
        int a[kFieldChannels] = {};
        int b[kFieldChannels] = {};
        for (int c = 0; c < channels; ++c) {
            const int64_t x = ReadFieldInt(ours, row, c);
            const int64_t y = ReadFieldInt(tool, row, c);
            // FieldInt32 rows keep all 32 bits; every other integer row is cut to 16 bits first,
            // so a difference above bit 15 is not reported.
            if (row.type == FieldInt32) {
                a[c] = static_cast<int32_t>(x);
                b[c] = static_cast<int32_t>(y);
            } else {
                a[c] = Printed16(x, printSigned);
                b[c] = Printed16(y, printSigned);
            }
            if (a[c] != b[c]) ++differing;
        }
        if (differing == 0) return;
        if (channels == 1)
            AppendF(out, "%-22s %-8d  %-8d\r\n", name.c_str(), a[0], b[0]);
        else
            AppendF(out, "%-22s %-6d %-6d %-6d %-6d    %-6d %-6d %-6d %-6d\r\n", name.c_str(), a[0],
                    a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
    }
    // Adds the channels that differ, not the row: a per-channel row that differs in two channels
    // adds 2.
    count += differing;
}

} // namespace

std::string FormatComparisonReport(const RegisterFieldStore& ours, const ComparisonFieldStore& tool,
                                   int32_t& count) {
    const FieldTable table = ComparisonFieldTable();
    std::string out = "Error                 our         gc\r\n";
    // Overwrites whatever the caller passed in, so a report holding only the header line leaves
    // the count at 0.
    count = 0;
    for (const GroupRows& g : kGroupRows)
        for (int r = g.first; r <= g.last; ++r)
            CompareRow(table[static_cast<size_t>(r)], g.printSigned, ours, tool, out, count);
    return out;
}

ComparisonReportResult WriteComparisonReport(const std::filesystem::path& path,
                                             const RegisterFieldStore& ours,
                                             const ComparisonFieldStore& tool) {
    ComparisonReportResult result;
    // The count is filled before the write, so it is valid even when `written` comes back false.
    const std::string text = FormatComparisonReport(ours, tool, result.count);
    result.written = WriteFileAtomically(path, text);
    return result;
}

} // namespace gc
