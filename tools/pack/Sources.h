#pragma once

#include "pack/Node.h"

namespace Quenby::Pack {

inline constexpr std::string_view kCommonFolder = "common";

/// One file of the content.
struct Source {
    /// From the content root, whichever root it came from: "chapter1/rooms/stairway.yaml".
    std::string path;
    /// Its first line on the disk.
    Place place;
    /// Filled for a YAML file, once it is parsed.
    Node yaml;

    const std::string& File() const { return *place.file; }
    /// "common" or "chapterN".
    std::string Folder() const { return path.substr(0, path.find('/')); }
    std::string Stem() const;
    bool IsBuiltin() const;
    /// What a resource declared here is called: a built-in one has its folders before its name.
    std::string Qualified(const std::string& name) const;
    /// The entries of one section of a YAML file.
    std::span<const Node> Section(std::string_view name) const;
};

/// True for a top-level key that is not a template.
bool IsSection(std::string_view key);
const Words& SectionNames();

/// The files below the roots, in natural order; a later root's file hides an earlier one's of the same path.
/// A root holds "common" and "chapterN" folders, or is one.
std::vector<Source> FindSources(const Words& roots);
/// The paths of all files below a folder, from that folder. Hidden ones and Python's leavings are passed over.
Words FilesBelow(const std::string& folder);

}  // namespace Quenby::Pack
