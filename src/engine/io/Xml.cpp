/*
 * Turns XML text into a tree of plain XmlElement values: pugixml parses it, and Convert copies
 * names and text recursively, so the result outlives the parsed document.
 */
#include "engine/io/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

constexpr int kDeepest = 64;

XmlElement Convert(pugi::xml_node node, int depth) {
    // The top element has depth 1, so 64 levels pass and a 65th fails.
    if (depth > kDeepest) Fail("The XML is nested too deep");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            // Text keeps document order: "x", a child holding "y", then "z" make "xyz".
            element.text += element.children.emplace_back(Convert(child, depth + 1)).text;
        } else {
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) Fail("The text is not XML: {}", result.description());
    return Convert(document.document_element(), 1);
}

}  // namespace Quenby
