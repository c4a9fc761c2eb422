/*
 * Turns the published XML file into an UpdateData and compares its versions with those of the
 * running game. Parsing is strict: Child and ToNumber end in Reject, whose exception the caller
 * has to catch. The result owns copies of its texts, so it outlives the parsed document.
 */
#include "services/update/UpdateData.h"

#include "core/Constants.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Utf8.h"
#include "engine/Xml.h"
#include "engine/storage/BuildSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace vc {
namespace {

// UpdateManager catches std::runtime_error, so another exception type would slip past it.
[[noreturn]] void Reject() {
    throw std::runtime_error(fmt::format("Incorrect {0} Data", LV::FileName));
}

const XmlElement& Child(const XmlElement& parent, const char* name) {
    const auto* child = parent.Child(name);
    if (!child) Reject();
    return *child;
}

// The whole trimmed text must be one finite number: " 1.30 " is read as 1.3, while "1.3b", an
// empty text and "inf" are rejected.
template <class Number> Number ToNumber(std::string_view text) {
    const auto digits = Utf8::Trim(text);
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto read = std::from_chars(digits.data(), end, number);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) Reject();
    return number;
}

} // namespace

std::string LV::SourcePath() {
    const auto& site = App().Settings().Get("Links", "VellocartaSiteAddress");
    // Adds a slash only if the site address lacks one, so both spellings of the setting give the
    // same path.
    return fmt::format("{}{}{}/{}", site, site.ends_with('/') ? "" : "/", FolderName, FileName);
}

UpdateData UpdateData::Parse(std::string_view xml) {
    const auto document = XmlElement::Parse(xml);
    const auto& data = Child(document, LV::RootNodeName);
    const auto& platform = Child(data, LV::PlatformName);
    // The values follow the order in which UpdateData declares its fields. The app version comes
    // from the platform element, the protocol version from an element beside it.
    return {
        ToNumber<float>(Child(platform, LV::VersionNodeName).Text),
        ToNumber<int>(Child(Child(data, LV::MultiplayerNodeName), LV::VersionNodeName).Text),
        Child(platform, LV::DescriptionNodeEnName).Text,
        Child(platform, LV::DescriptionNodeRuName).Text,
        Child(platform, LV::DescriptionNodeUkName).Text,
    };
}

// Versions compare as decimal numbers, so 1.10 equals 1.1 and ranks below 1.9.
bool UpdateData::HasNewerApp() const {
    return platformVersion > ToNumber<float>(Constants::AppVersion);
}

bool UpdateData::HasNewerProtocol() const {
    return multiplayerVersion > ToNumber<int>(Constants::PhotonAndroidGameVersion);
}

// Any language other than Russian and Ukrainian gets the English notes. The reference lives as
// long as this object.
const std::string& UpdateData::ToString() const {
    const auto& language = LocalizationManager::Instance();
    return language.IsRussian() ? descriptionRu : language.IsUkrainian() ? descriptionUk : descriptionEn;
}

} // namespace vc
