#pragma once

#include <unordered_map>

#include "pack/Draft.h"

namespace Quenby::Pack {

/// Finds the objects of one template by the paths that its references and calls use.
class Paths {
public:
    explicit Paths(Draft& root);

    /// `fits` says which object "^" stops at. Refuses a path that leads to no object, or to several.
    const Draft& Resolve(std::string_view path, const Draft& from, const Place& place,
                         const std::function<bool(const Draft&)>& fits) const;

private:
    /// The shallowest match below `scope`, or anywhere for nullptr; nullptr when there is none.
    const Draft* FindBelow(const Draft* scope, std::span<const std::string> steps, const Place& place) const;

    const Draft& m_Root;
    std::unordered_map<std::string, std::vector<const Draft*>> m_ByName;
};

}  // namespace Quenby::Pack
