#pragma once
#include <array>
#include <cstdint>

#include "model/ImageLayout.h"

namespace mr {

// The whole radio configuration: a plain byte array addressed by the offsets of ImageLayout.h.
using RadioImage = std::array<std::uint8_t, kImageSize>;

// Erased image with the factory defaults of a new document written over it.
RadioImage NewDocumentImage();

}  // namespace mr
