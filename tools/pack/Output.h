#pragma once

#include "pack/Catalog.h"

namespace Quenby::Pack {

/// A folder of bundles, with a note of what they were made from.
class Output {
public:
    explicit Output(const std::string& folder);

    /// True when the last run had these very inputs, and its bundles are still there.
    bool IsUpToDate(const std::string& inputs) const;
    /// Writes the bundles whose contents differ from the last run's, and returns their names.
    Words Write(const std::map<std::string, std::vector<const Asset*>>& bundles, const std::string& inputs,
                Report& report);

private:
    std::string m_Folder;
    std::string m_NoteFile;
    Value m_Note;
};

/// Changes when the file does, without reading it. Empty when there is no such file.
std::string StampOf(const std::string& file);

}  // namespace Quenby::Pack
