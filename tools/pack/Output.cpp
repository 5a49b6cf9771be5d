/*
 * Decides which bundles on disk are out of date, rewrites those and remembers the result in a
 * note. The note holds the string of inputs and, for each bundle, a hash of its contents and a
 * stamp of its file. IsUpToDate compares inputs and stamps without looking at the assets; Write
 * compares the hashes too, replaces what differs, removes what is no longer wanted and saves the
 * note last.
 */
#include "pack/Output.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Quenby::Pack {
namespace {

/// Bundles can be made again, so nobody waits for the disk.
const DiskOptions kUnsynced{.sync = false};

std::string HashOfContents(const std::vector<const Asset*>& assets) {
    Words parts;
    for (const Asset* asset : assets) {
        // A payload file counts by its path and its bytes are not read, so one path has to stand
        // for one content.
        parts.insert(parts.end(),
                     {asset->kind, asset->name, WriteJson(asset->meta), asset->payload, asset->payloadFile});
    }
    return HashOf(parts);
}

std::string BytesOf(const std::vector<const Asset*>& assets) {
    std::vector<BundleItem> items;
    for (const Asset* asset : assets) {
        items.push_back({asset->kind, asset->name, asset->meta,
                         asset->payloadFile.empty() ? asset->payload : ReadFile(asset->payloadFile)});
    }
    return Bundle::Write(items);
}

}  // namespace

std::string StampOf(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    return fmt::format("{} {} {}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

Output::Output(const std::string& folder)
    : m_Folder(Files::Join(folder, kBundlePlatformFolder)), m_NoteFile(Files::Join(folder, "packed.json")) {
    try {
        m_Note = ParseJson(ReadFile(m_NoteFile));
        // Called for its check alone: a note that parses but holds no object here ends in the
        // catch too.
        m_Note["bundles"].AsObject();
    } catch (const Error&) {
        // Without a sound note everything is written anew.
        m_Note = Value::Members{{"bundles", Value::Members()}};
    }
}

bool Output::IsUpToDate(const std::string& inputs) const {
    return m_Note["inputs"] == Value(inputs) &&
           std::ranges::all_of(m_Note["bundles"].AsObject(), [this](const auto& entry) {
               return entry.second["file"] == Value(StampOf(Files::Join(m_Folder, entry.first)));
           });
}

Words Output::Write(const std::map<std::string, std::vector<const Asset*>>& bundles, const std::string& inputs,
                    Report& report) {
    Value::Members marks;
    // Every mark exists before the threads start, so each job fills its own element and the vector
    // does not grow under them.
    for (const auto& [name, assets] : bundles) marks.emplace_back(name, Value());
    ParallelFor(marks.size(), [&](std::size_t index) {
        auto& [name, mark] = marks[index];
        const std::string file = Files::Join(m_Folder, name);
        report.Guard(Place::In(file), [&] {
            // The stamp is compared as well, so a bundle that was deleted or altered since the
            // last run is written again even if its assets are the same.
            mark = Value::Members{{"contents", HashOfContents(bundles.at(name))}, {"file", StampOf(file)}};
            if (mark == m_Note["bundles"][name]) return;
            Files::Replace(file, BytesOf(bundles.at(name)), kUnsynced);
            mark.Set("file", StampOf(file));
        });
    });
    // The old note stays. Bundles replaced before the failure no longer match its stamps, so the
    // next run writes them again.
    if (!report.Lines().empty()) return {};

    for (const auto& [name, mark] : m_Note["bundles"].AsObject()) {
        if (!bundles.contains(name) && Files::IsPlainName(name)) Files::Remove(Files::Join(m_Folder, name));
    }
    Words written;
    for (const auto& [name, mark] : marks) {
        if (mark != m_Note["bundles"][name]) written.push_back(name);
    }
    m_Note = Value::Members{{"inputs", inputs}, {"bundles", std::move(marks)}};
    Files::Replace(m_NoteFile, WriteJson(m_Note, 1), kUnsynced);
    return written;
}

}  // namespace Quenby::Pack
