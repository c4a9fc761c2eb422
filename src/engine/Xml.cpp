/*
 * Builds a tree of elements from a document, recursing once for each level of nesting. Errors stay
 * in the reader, which ends the loops, until Parse throws them.
 */
#include "engine/Xml.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace vc {
namespace {

constexpr int MaxDepth = 32;

void ReadContent(QXmlStreamReader& reader, XmlElement& element, int depth) {
    // The nameless root has depth 0, so 32 nested elements pass and the 33rd raises the error.
    // atEnd is then true for the callers too, and the whole recursion unwinds.
    if (depth > MaxDepth) reader.raiseError("The elements are nested too deeply.");
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isCharacters()) element.Text += reader.text().toString().toStdString();
        if (!reader.isStartElement()) continue;
        element.Children.push_back({.Name = reader.name().toString().toStdString()});
        // The call consumes the child's end tag, so the end tag that stops this loop is the
        // element's own.
        ReadContent(reader, element.Children.back(), depth + 1);
    }
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    QXmlStreamReader reader(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    XmlElement root;
    ReadContent(reader, root, 0);
    if (reader.hasError()) throw std::runtime_error("Broken XML: " + reader.errorString().toStdString());
    return root;
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const auto& child : Children)
        if (child.Name == name) return &child;
    return nullptr;
}

} // namespace vc
