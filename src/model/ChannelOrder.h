#pragma once
// Rearranging the channels of an image: moving, inserting, deleting, clearing and sorting.
// Each works on whole 16-byte channel records, so a channel takes every byte of its record
// with it (the bytes and bits no column of the table shows included), and every channel not
// involved keeps all its bytes. Channels are numbered 1 to 16; a list of channels names each
// at most once, in any order.
#include <vector>

#include "model/RadioImage.h"

namespace mr {

// A channel is in use when it has a receive or a transmit frequency.
bool ChannelInUse(const RadioImage& image, int channel);

// Empties the channels: each record becomes that of a new document's empty channel.
void ClearChannels(RadioImage& image, const std::vector<int>& channels);

// Moves the channels one place up (delta -1) or down (delta +1); each channel passed over
// takes a freed place. Returns the channels' new numbers, in the order given, or an empty
// list (image untouched) when one of them is already first (up) or last (down).
std::vector<int> MoveChannelsByOne(RadioImage& image, const std::vector<int>& channels, int delta);

// Moves the channels, in channel order, to stand together before channel `before` (17: at
// the end), as dragging rows does; the other channels keep their order around them.
// Returns the channels' new numbers in channel order.
std::vector<int> MoveChannelsTo(RadioImage& image, const std::vector<int>& channels, int before);

// Opens an empty channel at `at`: channels at to 15 shift down one place. Refused (false,
// image untouched) when channel 16 is in use, since it would be pushed out.
bool InsertChannel(RadioImage& image, int at);

// Removes channel `at`: the channels after it shift up one place and channel 16 is empty.
void DeleteChannel(RadioImage& image, int at);

// Orders the channels by receive frequency, lowest first; channels with only a transmit
// frequency follow, then the empty ones. Equal keys keep their order.
void SortChannelsByRxFrequency(RadioImage& image);

}  // namespace mr
