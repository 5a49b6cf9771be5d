#pragma once

#include "engine/assets/Resource.h"

namespace Quenby {

/// A table, a settings text, or any other bytes.
class TextAsset : public Resource {
public:
    static constexpr std::string_view kKind = "text";

    explicit TextAsset(ResourceSource source) : TextAsset(std::move(source.name), source.readBytes()) {}
    TextAsset(std::string name, std::string text) : Resource(std::move(name)), m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace Quenby
