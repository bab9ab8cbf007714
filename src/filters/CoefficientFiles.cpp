#include "filters/CoefficientFiles.h"

#include "base/NumberScan.h"
#include "base/TextFile.h"

#include <algorithm>

namespace gc {

namespace {

// Lines are read through an 80-character buffer: at most 79 characters a piece.
constexpr size_t kLinePiece = 79;

// One line piece as the original line reader took it. False when the end of the file was met
// during this read: nothing was left, or the piece ran into the end before a line end. A piece
// cut at 79 characters stopped before the end, so it is taken.
bool NextLine(TextPieceReader& reader, std::string& piece) {
    if (!reader.Next(piece, kLinePiece)) return false;
    return piece.back() == '\n' || piece.size() == kLinePiece;
}

int32_t KeepLowBits(int32_t value, int bits) {
    if (bits < 1 || bits > 32) bits = 16;
    if (bits == 32) return value;
    const uint32_t mask = (uint32_t{1} << bits) - 1;
    const uint32_t low = static_cast<uint32_t>(value) & mask;
    const uint32_t sign = uint32_t{1} << (bits - 1);
    return (low & sign) != 0
               ? static_cast<int32_t>(static_cast<int64_t>(low) - (int64_t{1} << bits))
               : static_cast<int32_t>(low);
}

// Parses the integer at the start of `line` into `value`; leaves it as it was when there is
// none, which is how a line without a number comes to repeat the previous one.
void ScanLeadingInt(const std::string& line, int32_t& value) {
    ScanDecimalInts(AsCString(line).data(), &value, 1);
}

template <typename Tap> std::string TapsText(std::span<const Tap> taps) {
    std::string text;
    text.reserve(taps.size() * 9);
    for (const Tap tap : taps)
        AppendF(text, " %d\r\n", static_cast<int>(tap));
    return text;
}

} // namespace

const char* FitColourName(FitColour colour) {
    switch (colour) {
    case FitColour::Red:
        return "red";
    case FitColour::ButtonFace:
        return "face";
    case FitColour::Yellow:
        return "yellow";
    }
    return "unknown";
}

int ReadTapsFile(const std::filesystem::path& path, int bits, TapReadBuffer& buffer) {
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return -1;
    buffer.fill(0);
    // The first line without a number has no previous tap to repeat: it counts as 0.
    int32_t last = 0;
    int taken = 0;
    std::string piece;
    while (taken < kMaxTaps && NextLine(reader, piece)) {
        ScanLeadingInt(piece, last);
        buffer[static_cast<size_t>(taken++)] = KeepLowBits(last, bits);
    }
    return taken;
}

TapsLoadResult LoadChannelTaps(ChannelFilter& channel, const std::filesystem::path& path) {
    TapsLoadResult result;
    TapReadBuffer buffer{};
    const int count = ReadTapsFile(path, 16, buffer);
    if (count <= 0 || count > kMaxTaps) {
        result.error.missing = count == -1;
        result.error.path = path.string();
        return result;
    }
    channel.FileTaps.fill(0);
    for (int i = 0; i < count; ++i)
        channel.FileTaps[static_cast<size_t>(i)] =
            static_cast<int16_t>(buffer[static_cast<size_t>(i)]);
    result.count = count;
    return result;
}

DfdpTaps ReadDfdpFile(const std::filesystem::path& path) {
    DfdpTaps result;
    TextPieceReader reader(path);
    if (!reader.IsOpen()) return result;
    result.opened = true;

    // The original reader never tests for the end of the file: a read at the end leaves the
    // last line in its buffer, and that line is parsed again.
    std::string line;
    std::string piece;
    const auto readLine = [&] {
        if (reader.Next(piece, kLinePiece)) line = piece;
    };
    readLine(); // a header line, not used
    readLine();
    int32_t announced = 0;
    ScanLeadingInt(line, announced);
    result.announced = announced;
    result.count = std::clamp(announced, 0, kMaxTaps);

    int32_t tap = 0;
    for (int k = 0; k < result.count; ++k) {
        readLine();
        ScanLeadingInt(line, tap);
        result.taps[static_cast<size_t>(k)] = static_cast<int16_t>(KeepLowBits(tap, 16));
    }
    return result;
}

std::string FormatTapsFile(std::span<const int16_t> taps) {
    return TapsText(taps);
}

std::string FormatTapsFile(std::span<const int32_t> taps) {
    return TapsText(taps);
}

int WriteTapsFile(std::span<const int16_t> taps, const std::filesystem::path& path) {
    return WriteFileAtomically(path, FormatTapsFile(taps)) ? 1 : -1;
}

int WriteTapsFile(std::span<const int32_t> taps, const std::filesystem::path& path) {
    return WriteFileAtomically(path, FormatTapsFile(taps)) ? 1 : -1;
}

std::string BareFileName(const std::string& picked) {
    const size_t cut = picked.find_last_of("\\/");
    return cut == std::string::npos ? picked : picked.substr(cut + 1);
}

std::string DfdpOutputName(const std::string& bareName) {
    const size_t dot = bareName.rfind('.');
    return (dot == std::string::npos ? bareName : bareName.substr(0, dot)) + ".taps";
}

DfdpConversionResult ConvertDfdpFile(const std::filesystem::path& picked,
                                     const std::filesystem::path& workingFolder) {
    DfdpConversionResult result;
    const DfdpTaps dfdp = ReadDfdpFile(picked);
    result.output = workingFolder / "FILTERS" / DfdpOutputName(BareFileName(picked.string()));
    // A DFDP file that cannot be opened yields no taps: there is nothing to convert, and an
    // empty coefficient file would only fail later when a channel loads it.
    if (!dfdp.opened) return result;
    result.read = true;
    result.count = dfdp.count;
    result.written =
        WriteTapsFile(std::span<const int16_t>(dfdp.taps.data(), static_cast<size_t>(dfdp.count)),
                      result.output) == 1;
    return result;
}

} // namespace gc
