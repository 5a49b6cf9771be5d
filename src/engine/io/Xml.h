#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quenby {

/// An element of a small XML document, such as a server's reply.
struct XmlElement {
    std::string name;
    /// All the text inside it, that of its children included.
    std::string text;
    std::vector<XmlElement> children;

    /// The first child of that name, or nullptr.
    const XmlElement* Child(std::string_view childName) const;
};

/// The document's top element. Raises an Error for text that is not XML, or is nested unreasonably deep.
XmlElement ParseXml(std::string_view text);

}  // namespace Quenby
