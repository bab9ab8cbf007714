#include "registers/RegisterFieldTable.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace gc {
namespace {

// Byte offset of the row's instance for a channel, or -1 when the row and channel name nothing
// inside the store (a hand-made row, a channel outside 0..3).
int64_t InstanceOffset(const FieldRow& row, int channel) {
    const uint32_t size = FieldSize(row.type);
    if (size == 0 || row.shape < ShapeSingle || row.shape > ShapeChannelArray) return -1;
    int64_t offset = row.offset;
    if (row.shape != ShapeSingle) {
        if (channel < 0 || channel >= kFieldChannels) return -1;
        offset += int64_t{ChannelStride(row)} * channel;
    }
    if (offset + size > int64_t{sizeof(RegisterFieldStore)}) return -1;
    return offset;
}

// Truncation toward zero that cannot overflow: out-of-range values saturate, NaN gives 0.
int64_t TruncToInt64(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

template <typename T> T Load(const RegisterFieldStore& store, int64_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&store) + offset, sizeof value);
    return value;
}

template <typename T> void Store(RegisterFieldStore& store, int64_t offset, T value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&store) + offset, &value, sizeof value);
}

} // namespace

int FindField(FieldTable table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return static_cast<int>(i);
    return -1;
}

bool FieldShownSigned(const FieldRow& row) {
    if (row.type != FieldSigned16) return false;
    // The editors show these typed-signed fields as plain words.
    for (std::string_view name : {"page", "gain_half", "fir_test", "toutf_xmt_CD", "toutf_xmt_AB"})
        if (row.name == name) return false;
    return true;
}

FieldRow ChannelInstanceRow(const FieldRow& row) {
    constexpr std::size_t first = offsetof(RegisterFieldStore, ch);
    if (row.shape == ShapeSingle && row.offset >= first &&
        row.offset < first + sizeof(ChannelRecord)) {
        FieldRow r = row;
        r.shape = ShapeChannelRecord;
        return r;
    }
    return row;
}

int64_t ReadFieldInt(const RegisterFieldStore& store, const FieldRow& row, int channel) {
    const int64_t offset = InstanceOffset(row, channel);
    if (offset < 0) return 0;
    switch (row.type) {
    case FieldUnsigned16:
        return Load<uint16_t>(store, offset);
    case FieldSigned16:
        return Load<int16_t>(store, offset);
    case FieldInt32:
        return Load<int32_t>(store, offset);
    case FieldReal32:
        return TruncToInt64(Load<float>(store, offset));
    default:
        return 0;
    }
}

double ReadFieldReal(const RegisterFieldStore& store, const FieldRow& row, int channel) {
    if (row.type == FieldReal32) {
        const int64_t offset = InstanceOffset(row, channel);
        return offset < 0 ? 0.0 : Load<float>(store, offset);
    }
    return static_cast<double>(ReadFieldInt(store, row, channel));
}

void WriteFieldInt(RegisterFieldStore& store, const FieldRow& row, int channel, int64_t value) {
    const int64_t offset = InstanceOffset(row, channel);
    if (offset < 0) return;
    switch (row.type) {
    case FieldUnsigned16:
    case FieldSigned16:
        // Both 16-bit types keep the low 16 bits; the bit pattern is the same either way.
        Store<uint16_t>(store, offset, static_cast<uint16_t>(value));
        break;
    case FieldInt32:
        Store<int32_t>(store, offset, static_cast<int32_t>(static_cast<uint32_t>(value)));
        break;
    case FieldReal32:
        Store<float>(store, offset, static_cast<float>(value));
        break;
    default:
        break;
    }
}

void WriteFieldReal(RegisterFieldStore& store, const FieldRow& row, int channel, double value) {
    if (row.type == FieldReal32) {
        const int64_t offset = InstanceOffset(row, channel);
        // A finite double beyond the float range would be undefined to narrow: keep it at the
        // largest finite float of its sign instead. Infinities and NaN pass as they are.
        constexpr double kMax = std::numeric_limits<float>::max();
        if (std::isfinite(value)) value = std::fmin(std::fmax(value, -kMax), kMax);
        if (offset >= 0) Store<float>(store, offset, static_cast<float>(value));
        return;
    }
    WriteFieldInt(store, row, channel, TruncToInt64(value));
}

} // namespace gc
