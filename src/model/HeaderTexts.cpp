#include "model/HeaderTexts.h"

#include "model/FormTexts.h"

namespace mr {

namespace {

std::string ItemText(const char* const* items, int count, int index)
{
    return index >= 0 && index < count ? items[index] : "";
}

}  // namespace

HeaderTexts HeaderFieldTexts(const RadioImage& image)
{
    const HeaderFields header = HeaderFromImage(image);
    return {{
        {"机型", ItemText(kModelItems, kModelItemCount, header.modelIndex)},
        {"频段", ItemText(kBandItems, kBandCount, header.bandIndex)},
        {"命令字", header.commandWord},
        {"PTTID", ItemText(kPttIdItems, kPttIdItemCount, header.pttIdIndex)},
        {"ANI", header.ani},
    }};
}

}  // namespace mr
