/*
 * Turns the header fields read from an image into pairs of form label and display text.
 */
#include "model/HeaderTexts.h"

#include "model/FormTexts.h"
#include "model/TrNoop.h"

namespace mr {

namespace {

std::string ItemText(const char* const* items, int count, int index)
{
    // Any index outside the list, including -1 for no selection, gives empty text.
    return index >= 0 && index < count ? items[index] : "";
}

}  // namespace

HeaderTexts HeaderFieldTexts(const RadioImage& image)
{
    const HeaderFields header = HeaderFromImage(image);
    return {{
        {MR_TR_NOOP("Settings", "机型"), ItemText(kModelItems, kModelItemCount, header.modelIndex)},
        {MR_TR_NOOP("Settings", "频段"), ItemText(kBandItems, kBandCount, header.bandIndex)},
        {MR_TR_NOOP("Settings", "命令字"), header.commandWord},
        {MR_TR_NOOP("Settings", "PTTID"), ItemText(kPttIdItems, kPttIdItemCount, header.pttIdIndex)},
        {MR_TR_NOOP("Settings", "ANI"), header.ani},
    }};
}

}  // namespace mr
