#pragma once

#include <map>

#include "pack/Sources.h"

namespace Quenby::Pack {

/// A template as it stands in a file.
struct Definition {
    const Source* source;
    /// Its key is the template's name.
    const Node* body;
    bool isShared;
};

/// All the templates of the content, for `use` and `include` to find.
class Library {
public:
    /// The sources must outlive it.
    Library(std::span<const Source> sources, Report& report);

    /// Those that are packed by themselves: neither shared nor included.
    std::vector<const Definition*> Standalone() const;
    /// The nearest of that name: in the same file, then in the same folder, then in the common one.
    const Definition& Used(const Node& name, const Source& from) const;
    /// What a pattern of files or of names picks, in natural order.
    std::vector<const Definition*> Included(const std::string& pattern, const Source& from) const;

private:
    void NoteIncludes(const Node& body, const Source& source);

    std::vector<Definition> m_Definitions;
    std::multimap<std::string, const Definition*> m_ByName;
    std::set<const Definition*> m_Included;
};

}  // namespace Quenby::Pack
