#pragma once
// Image files by their name: a ".yaml" or ".yml" file is a configuration document
// (ConfigYaml.h), anything else the 1024 bytes of a ".sin" file. Every command that opens an
// image opens it here.
#include <filesystem>

#include "model/Message.h"
#include "model/RadioImage.h"

namespace mr {

bool IsConfigYamlFile(const std::filesystem::path& path);

// As LoadSinFile, or the image a configuration document builds.
bool LoadImageFile(const std::filesystem::path& path, RadioImage& image, Message& error);
// As LoadExactSinFile (what goes to a radio), or the image a configuration document builds.
bool LoadExactImageFile(const std::filesystem::path& path, RadioImage& image, Message& error);
// As SaveSinFile, or the configuration document of image (its comments' words as words
// gives them).
bool SaveImageFile(const std::filesystem::path& path, const RadioImage& image, Message& error,
                   const MessageWords& words = {});

}  // namespace mr
