#pragma once

#include <map>

#include "pack/Drawing.h"
#include "pack/Sources.h"

namespace Quenby::Pack {

/// A resource on its way into a bundle.
struct Asset {
    std::string kind;
    std::string name;
    Place place;
    /// The content folder that it belongs to.
    std::string folder;
    std::string bundle;
    Value meta;
    std::string payload;
    /// A file in the cache that holds the payload instead. Its path stands for its bytes.
    std::string payloadFile;
    /// The resources that must be at hand when it is loaded.
    std::vector<const Asset*> uses;
};

/// Everything that the content declares, by name. It is filled on one thread and then read on many.
class Catalog {
public:
    /// Refuses a name that is taken.
    Asset& Declare(std::string_view kind, const std::string& name, const Source& source, const Place& place);
    /// Declares the sprites of its layers too.
    void DeclareDrawing(Drawing drawing, const Source& source);
    /// Refuses a key that the table has already.
    void DeclareRow(const std::string& table, const std::string& key, const Place& place);

    const Asset* Find(std::string_view kind, std::string_view name) const;
    Words NamesOf(std::string_view kind) const;
    const Asset& Require(std::string_view kind, const Node& name) const;
    /// Notes that `user` needs `asset`, and refuses one that would not be loaded with it.
    static void Use(const Asset& asset, Asset& user, const Place& place);
    const Drawing& RequireDrawing(const Node& name) const;
    /// Refuses a text that does not name something of that kind, as schema.yaml has it. The empty text passes.
    void CheckName(std::string_view kind, const Node& name) const;

    /// What goes into each bundle of these content folders, the empty bundles included.
    std::map<std::string, std::vector<const Asset*>> Bundles(const std::set<std::string>& folders) const;

private:
    std::map<std::string, Asset> m_Assets;
    std::map<std::string, Drawing> m_Drawings;
    std::map<std::string, std::map<std::string, Place>> m_Rows;
};

inline constexpr std::string_view kTableBundle = "gamedatas";

}  // namespace Quenby::Pack
