#pragma once

#include <string>
#include <string_view>

namespace vc {

/// Where the web site publishes the latest versions, and the names in that file.
namespace LV {

inline constexpr auto FolderName = "Data";
inline constexpr auto FileName = "lastVersion.xml";
inline constexpr auto RootNodeName = "data";
inline constexpr auto PlatformName = "android";
inline constexpr auto MultiplayerNodeName = "multiplayer";
inline constexpr auto VersionNodeName = "version";
inline constexpr auto DescriptionNodeEnName = "description-en";
inline constexpr auto DescriptionNodeRuName = "description-ru";
inline constexpr auto DescriptionNodeUkName = "description-uk";

std::string SourcePath();

} // namespace LV

/// What the version file says.
struct UpdateData {
    /// A missing element or a number that is none is an error.
    static UpdateData Parse(std::string_view xml);

    bool HasNewerApp() const;
    bool HasNewerProtocol() const;
    /// The update's notes in the active language.
    const std::string& ToString() const;

    float platformVersion = 0;
    int multiplayerVersion = 0;
    std::string descriptionEn, descriptionRu, descriptionUk;
};

} // namespace vc
