/*
 * Starts a new document's image from erased bytes, then writes each channel's flag byte, the
 * default settings block and the band and model codes.
 */
#include "model/RadioImage.h"

#include <algorithm>

namespace mr {

RadioImage NewDocumentImage()
{
    RadioImage image;
    image.fill(kErased);
    for (int n = 1; n <= kChannelCount; ++n)
        image[ChannelOffset(n) + kRecFlags] = kNewChannelFlags;
    std::copy(std::begin(kDefaultSettings), std::end(kDefaultSettings), image.begin() + kOptionFlags);
    image[kBandCode] = kBandCodeBase;
    image[kModelCode] = kModelCodeBase;
    return image;
}

}  // namespace mr
