/*
 * Chooses between the two image formats by file extension alone: a .yaml or .yml path goes to the
 * configuration-document loader or writer, and any other path goes to the .sin functions.
 */
#include "config/ConfigFile.h"

#include <algorithm>
#include <cctype>

#include "config/ConfigYaml.h"
#include "model/SafeFile.h"
#include "model/SinFile.h"

namespace mr {

bool IsConfigYamlFile(const std::filesystem::path& path)
{
    // The extension is lowercased first, so "CH.YML" counts too; a name with no extension gives an
    // empty string and is taken as a .sin file.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".yaml" || extension == ".yml";
}

bool LoadImageFile(const std::filesystem::path& path, RadioImage& image, Message& error)
{
    return IsConfigYamlFile(path) ? LoadConfigYaml(path, image, error) : LoadSinFile(path, image, error);
}

bool LoadExactImageFile(const std::filesystem::path& path, RadioImage& image, Message& error)
{
    return IsConfigYamlFile(path) ? LoadConfigYaml(path, image, error) : LoadExactSinFile(path, image, error);
}

bool SaveImageFile(const std::filesystem::path& path, const RadioImage& image, Message& error,
                   const MessageWords& words)
{
    if (IsConfigYamlFile(path))
        return SaveFileSafely(path, ConfigYamlText(image, words), error);
    return SaveSinFile(path, image, error);
}

}  // namespace mr
