/*
 * Collects the content files of several roots into one list of Sources, and answers what a file is
 * called and which entries its sections hold. FindSources walks the folders and leaves `yaml`
 * empty; Section finds nothing until it is filled.
 */
#include "pack/Sources.h"

#include <algorithm>
#include <map>

#include "engine/io/Files.h"

namespace Quenby::Pack {
namespace {

constexpr std::string_view kBuiltinPrefix = "common/builtin/";
constexpr std::string_view kChapterPrefix = "chapter";

bool IsContentFolder(std::string_view name) {
    // "chapter12" passes; "chapters" does not, as its rest is no number.
    return name == kCommonFolder ||
           (name.starts_with(kChapterPrefix) && ParseNumber(name.substr(kChapterPrefix.size())));
}

}  // namespace

std::string Source::Stem() const {
    const std::string name = Files::NameOf(path);
    // Cuts at the last dot, so "a.b.yaml" gives "a.b"; a name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}

bool Source::IsBuiltin() const { return path.starts_with(kBuiltinPrefix); }

std::string Source::Qualified(const std::string& name) const {
    if (!IsBuiltin()) return name;
    // In "common/builtin/ui/icons.yaml" the name "ok" becomes "ui/ok"; directly in the builtin
    // folder it stays "ok".
    return path.substr(0, path.rfind('/') + 1).substr(kBuiltinPrefix.size()) + name;
}

std::span<const Node> Source::Section(std::string_view name) const {
    // The span points into this source's `yaml`, so it must not outlive it. A missing section, or
    // one that is no map, gives an empty span.
    const Node* section = yaml.Find(name);
    return section && section->IsMap() ? std::span(section->items) : std::span<const Node>();
}

const Words& SectionNames() {
    static const Words names = {"shared", "texts", "paragraphs", "chats",   "mails",   "roles",
                                "items",  "clues", "inferences", "results", "hints",   "tables",
                                "sounds", "clips", "materials",  "fonts",   "glossary"};
    return names;
}

bool IsSection(std::string_view key) { return std::ranges::count(SectionNames(), key) > 0; }

Words FilesBelow(const std::string& folder) {
    Words paths;
    for (const Files::Entry& entry : Files::ListFolder(folder)) {
        if (entry.name.starts_with('.') || entry.name == "__pycache__") continue;
        if (!entry.isFolder) {
            paths.push_back(entry.name);
            continue;
        }
        // The inner paths start at the inner folder, so its name goes in front at each level on
        // the way up.
        for (const std::string& inner : FilesBelow(entry.path)) paths.push_back(Files::Join(entry.name, inner));
    }
    return paths;
}

std::vector<Source> FindSources(const Words& roots) {
    // From content path to disk path. The map gives the natural order and keeps one file per path.
    std::map<std::string, std::string, decltype(&NaturalLess)> files(&NaturalLess);
    const auto addFolder = [&files](const std::string& folder) {
        for (const std::string& inner : FilesBelow(folder)) {
            // Assignment, not insertion, lets a later root replace an earlier file.
            files[Files::Join(Files::NameOf(folder), inner)] = Files::Join(folder, inner);
        }
    };
    for (std::string root : roots) {
        while (root.size() > 1 && root.ends_with('/')) root.pop_back();
        if (!Files::IsFolder(root)) Fail("There is no content folder {}.", root);
        if (IsContentFolder(Files::NameOf(root))) {
            addFolder(root);
            continue;
        }
        for (const Files::Entry& entry : Files::ListFolder(root)) {
            if (entry.isFolder && IsContentFolder(entry.name)) addFolder(entry.path);
        }
    }

    std::vector<Source> sources;
    for (const auto& [path, file] : files) sources.push_back({path, Place::In(file)});
    return sources;
}

}  // namespace Quenby::Pack
