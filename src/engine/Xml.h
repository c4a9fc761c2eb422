#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vc {

/// An element of a small XML document, without its attributes.
struct XmlElement {
    /// Gives a nameless element whose only child is the document element. Text that is not well-formed is an error.
    static XmlElement Parse(std::string_view document);

    /// The first direct child of that name; null when there is none.
    const XmlElement* Child(std::string_view name) const;

    std::string Name;
    std::string Text;
    std::vector<XmlElement> Children;
};

} // namespace vc
