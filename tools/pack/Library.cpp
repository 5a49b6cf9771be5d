/*
 * Lists the templates of all sources, then answers which one a `use` means and which ones an
 * `include` picks. The constructor works in two passes, because a pattern may pick a template from
 * a source that comes later. The index by name and the set of included templates hold pointers
 * into m_Definitions, so that vector must not grow after the first pass.
 */
#include "pack/Library.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace Quenby::Pack {

Library::Library(std::span<const Source> sources, Report& report) {
    for (const Source& source : sources) {
        for (const Node& body : source.Section("shared")) m_Definitions.push_back({&source, &body, true});
        for (const Node& body : source.yaml.items) {
            // A top-level key that is not a section is a template's name.
            if (!IsSection(body.key)) m_Definitions.push_back({&source, &body, false});
        }
    }
    for (const Definition& definition : m_Definitions) {
        m_ByName.emplace(definition.body->key, &definition);
        report.Guard(definition.body->place, [&] { NoteIncludes(*definition.body, *definition.source); });
    }
}

// Looks for `include` at any depth of nested maps, but does not go into lists.
void Library::NoteIncludes(const Node& body, const Source& source) {
    for (const Node& entry : body.items) {
        if (entry.IsMap()) {
            NoteIncludes(entry, source);
        } else if (entry.key == "include") {
            for (const Node& pattern : entry.SpeltOut()) {
                for (const Definition* included : Included(pattern.AsText(), source)) m_Included.insert(included);
            }
        }
    }
}

std::vector<const Definition*> Library::Standalone() const {
    std::vector<const Definition*> standalone;
    for (const Definition& definition : m_Definitions) {
        if (!definition.isShared && !m_Included.contains(&definition)) standalone.push_back(&definition);
    }
    return standalone;
}

const Definition& Library::Used(const Node& name, const Source& from) const {
    // The order matters: the map of candidates sorts by it, so its first entry is the nearest.
    enum Nearness { SameFile, SameFolder, Common, OutOfReach };
    const auto nearness = [&from](const Definition& definition) {
        // The file is tested before the folder, since a definition in the same file is also in the
        // same folder.
        if (definition.source == &from) return SameFile;
        if (definition.source->Folder() == from.Folder()) return SameFolder;
        return definition.source->Folder() == kCommonFolder ? Common : OutOfReach;
    };

    std::map<Nearness, std::vector<const Definition*>> candidates;
    const auto [first, last] = m_ByName.equal_range(name.AsText());
    for (auto entry = first; entry != last; ++entry) candidates[nearness(*entry->second)].push_back(entry->second);
    candidates.erase(OutOfReach);
    if (candidates.empty()) {
        Words names;
        for (const Definition& definition : m_Definitions) {
            if (nearness(definition) != OutOfReach) names.push_back(definition.body->key);
        }
        Refuse(name.place, "there is no template \"{}\" to use{}", name.text, Suggestion(name.text, names));
    }

    const auto& nearest = candidates.begin()->second;
    // A name may repeat across levels, where the nearer hides the farther; only two at the nearest
    // level are ambiguous.
    if (nearest.size() > 1) {
        Refuse(name.place, "\"{}\" is both at {} and at {}", name.text, nearest[0]->body->place.Text(),
               nearest[1]->body->place.Text());
    }
    return *nearest[0];
}

std::vector<const Definition*> Library::Included(const std::string& pattern, const Source& from) const {
    const bool byFile = pattern.ends_with(".yaml");
    const std::string files = (std::filesystem::path(from.path).parent_path() / pattern).lexically_normal();

    std::vector<const Definition*> included;
    for (const Definition& definition : m_Definitions) {
        const Source& source = *definition.source;
        const bool matches =
            byFile ? &source != &from && fnmatch(files.c_str(), source.path.c_str(), FNM_PATHNAME) == 0
                   : source.Folder() == from.Folder() && fnmatch(pattern.c_str(), definition.body->key.c_str(), 0) == 0;
        // Shared templates are left out even when the pattern matches, as they are reached by
        // `use`.
        if (matches && !definition.isShared) included.push_back(&definition);
    }
    // Matches by file keep the order of the sources and of the templates within them.
    if (!byFile) std::ranges::stable_sort(included, NaturalLess, [](const Definition* d) { return d->body->key; });
    return included;
}

}  // namespace Quenby::Pack
