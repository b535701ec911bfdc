#pragma once
// The configuration of the demo radio (src/resources/demo/sample.sin): six channels in the
// 400-470MHz band showing every kind of signalling and flag, and radio-wide settings that
// differ from a new document's.
#include "model/RadioImage.h"

namespace mr::sim {

RadioImage SampleImage();

}  // namespace mr::sim
