#pragma once
// A message of the core's (model/Message.h) in the interface language: its pattern and each
// of its words through the catalogues with the context the core marked them with, values as
// they are.
#include <QString>

#include <string>

#include "model/Message.h"

namespace mr {

std::string TrMessage(const Message& message);  // UTF-8, for the command line
QString DisplayMessage(const Message& message);

}  // namespace mr
