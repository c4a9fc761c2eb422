/*
 * Builds and throws the error for a required lookup that found nothing, which keeps fmt out of the
 * templates' header.
 */
#include "core/utils/ExtensionMethods.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vc::detail {

void ThrowNotFound(std::string type, const SceneObject& parent, SceneObject::EMatch match, std::string_view text) {
    // A substring search is reported as a name too.
    throw std::runtime_error(fmt::format("<b>{}</b> with {} <b>{}</b> not found in <b>{}</b> child game objects", type,
                                         match == SceneObject::EMatch::Tag ? "tag" : "name", text, parent.Name()));
}

} // namespace vc::detail
