#pragma once
// Everything a step of the document's history can change: the image, the channel table as
// it stands (its texts are the working copy of the channels until the next store) and the
// header fields as the form shows them.
#include "model/ChirpCsv.h"
#include "model/FormTexts.h"
#include "model/RadioImage.h"

struct DocumentState {
    mr::RadioImage image{};
    mr::ChannelTable table{};
    mr::HeaderFields header{};

    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};
