#pragma once
#include <array>
#include <cstdint>

#include "model/ImageLayout.h"

namespace mr {

// The whole radio configuration: a plain byte array addressed by the offsets of ImageLayout.h.
using RadioImage = std::array<std::uint8_t, kImageSize>;

// Erased image with the factory defaults of a new document written over it.
RadioImage NewDocumentImage();

// Replaces the bits of mask in byte with those of value; the other bits stay.
inline void SetBits(std::uint8_t& byte, std::uint8_t mask, std::uint8_t value)
{
    byte = static_cast<std::uint8_t>((byte & ~mask) | (value & mask));
}
// Sets or clears the bits of mask.
inline void SetFlag(std::uint8_t& byte, std::uint8_t mask, bool on)
{
    SetBits(byte, mask, on ? mask : 0);
}

}  // namespace mr
