// The register image: the ordered list of 16-bit register writes from which a module's software
// loads the GC5016, each addressed by page and register number. The program file prints it; the
// gc101 conversion replaces it with the writes found in the outside tool's output.
#pragma once

#include "registers/PfirPages.h"
#include "registers/RegisterFieldStore.h"

#include <array>
#include <cstdint>
#include <span>

namespace gc {

inline constexpr int kRegisterImageCapacity = 4096;
// Entries the builder produces: 4 global + 4 x 320 channel pages + 32 CIC/NCO + 6 + 6.
inline constexpr int kBuiltImageEntries = 1328;

// Page in bits 24..31, register in bits 16..23, value in bits 0..15.
using RegisterImageEntry = uint32_t;

constexpr RegisterImageEntry PackImageEntry(uint8_t page, uint8_t reg, uint16_t value) {
    return uint32_t{page} << 24 | uint32_t{reg} << 16 | value;
}
constexpr uint8_t EntryPage(RegisterImageEntry e) {
    return static_cast<uint8_t>(e >> 24);
}
constexpr uint8_t EntryRegister(RegisterImageEntry e) {
    return static_cast<uint8_t>((e >> 16) & 0xFF);
}
constexpr uint16_t EntryValue(RegisterImageEntry e) {
    return static_cast<uint16_t>(e & 0xFFFF);
}

class RegisterImage {
  public:
    void clear() { count_ = 0; }
    // Stores the write at index count() and counts it. Refused (false, nothing stored) when the
    // image is full or the page or register does not fit its 8 bits.
    bool append(uint16_t page, uint16_t reg, uint16_t value);
    int count() const { return count_; }
    // Entry i of the list; 0 for an index outside 0..count()-1.
    RegisterImageEntry entry(int index) const;
    std::span<const RegisterImageEntry> entries() const {
        return std::span<const RegisterImageEntry>(entries_.data(), static_cast<size_t>(count_));
    }

    // Direct access for the gc101 conversion, which fills entries by index and then sets the
    // count. An index outside the array is refused (false); a count is clamped to 0..4096.
    bool setEntry(int index, RegisterImageEntry value);
    void setCount(int count);

  private:
    int count_ = 0;
    std::array<RegisterImageEntry, kRegisterImageCapacity> entries_{};
};

// Where the image carries a named field: register `reg` of `page`, bits lowBit..lowBit+width-1.
// A field's width runs up to the next field of its register (or the top bit the register
// takes); the builder does not mask fields, so this is the width an image can give back.
// `storeOffset` is the byte offset of the field instance in RegisterFieldStore.
struct ImageFieldPlace {
    uint8_t page;
    uint8_t reg;
    uint8_t lowBit;
    uint8_t width;
    uint32_t storeOffset;
};

// Every field place of the built image, in build order. Registers whose value is fixed, and the
// PFIR pages, carry no field and are not listed.
std::span<const ImageFieldPlace> ImageFieldPlaces();

// The field's bits of a register word.
constexpr uint16_t FieldBits(const ImageFieldPlace& place, uint16_t word) {
    return static_cast<uint16_t>((uint32_t{word} >> place.lowBit) & ((1u << place.width) - 1u));
}

// Clears the image and appends the 1328 writes built from the register fields and the PFIR
// pages, in the order the module's loader makes them: global page 0, the pages of channels A..D,
// the CIC and NCO/mixer registers (pages 0x80, 0xA0), then pages 0x81 and 0xA1.
void BuildRegisterImage(RegisterImage& image, const RegisterFieldStore& store,
                        const PfirPages& pages, const CoefficientEmission& emission);

} // namespace gc
