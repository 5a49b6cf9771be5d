#include "core/save/FileManager.h"

#include <algorithm>
#include <cstdio>

#include "core/lib/FileUtil.h"
#include "core/save/SaveNotices.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/io/Journal.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

std::string PathOf(const std::string& fileName) {
    if (!Files::IsPlainName(fileName)) Fail("\"{}\" cannot name an archive", fileName);
    return Files::Join(FileManager::savePath(), fileName);
}

/// The JSON of an archive's bytes. The game never writes an empty archive, so no bytes is damage.
std::string Decoded(const std::string& bytes) {
    const std::string text = Core::WithoutByteOrderMark(bytes);
    if (text.empty()) Fail("it is empty");
    const bool isPlain = text.starts_with('{') || text.starts_with('[');
    return isPlain ? text : Crypto::FromBase64(text);
}

/// Nothing when the bytes read whole as the archive's record, else why not. No file at all reads as a new record.
std::optional<std::string> Fault(const FileManager::Archive& archive, const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    try {
        if (!archive.reads(Decoded(*bytes))) return "it is not the record that it should hold";
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

/// The archive as the journal has it; an Error when it cannot be read (a folder in its place counts so).
std::optional<std::string> Live(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    if (Files::IsFolder(path)) Fail("a folder stands in its place");
    return Journal::Read(path);
}

/// A change that cannot reach the disk now stays owed, and the journal reads it back as made.
void Restore(const std::string& path, const std::optional<std::string>& bytes) {
    try {
        if (bytes) {
            Journal::Replace(path, *bytes);
        } else {
            Journal::Remove(path);
        }
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

void TellTrouble(Journal::Trouble trouble, const std::string& detail) {
    using Kind = SaveNotices::Kind;
    const auto now = std::chrono::system_clock::now();
    switch (trouble) {
        case Journal::Trouble::DiskFull:
            SaveNotices::Add({Kind::DiskFull, now});
            fmt::print(stderr, "Progress is not being saved: there is no space left on the disk. {}\n", detail);
            break;
        case Journal::Trouble::NotWritable:
            SaveNotices::Add({Kind::NotWritable, now});
            fmt::print(stderr, "Progress is not being saved: the save folder cannot be written. {}\n", detail);
            break;
        case Journal::Trouble::None:
            SaveNotices::Add({Kind::SavingAgain, now});
            fmt::print(stderr, "Progress is being saved again.\n");
            break;
    }
    std::fflush(stderr);
}

}  // namespace

void FileManager::Init() {
    Files::MakeFolder(savePath());
    Files::MakeFolder(dbPath());
    Journal::OnTrouble(TellTrouble);
}

std::string FileManager::savePath() { return Files::Join(Folders::Persistent(), "quenby/data"); }
std::string FileManager::dbPath() { return Files::Join(Folders::Persistent(), "quenby/db"); }

bool FileManager::SaveJson(const std::string& fileName, const std::string& json, bool isBase64) {
    try {
        Journal::Replace(PathOf(fileName), isBase64 ? Crypto::ToBase64(json) : json);
        return true;
    } catch (const Error& error) {
        LogWarning("{}", error.what());
        return false;
    }
}

std::string FileManager::ReadFile(const std::string& fileName) {
    try {
        const std::optional<std::string> bytes = Live(fileName);
        return bytes ? Decoded(*bytes) : "";
    } catch (const Error& error) {
        LogWarning("{}: {}", fileName, error.what());
        return {};
    }
}

void FileManager::Mend(const std::vector<Archive>& set) {
    const std::vector<Generations::Generation> generations = Generations::List();
    std::vector<bool> damaged;
    for (const Archive& archive : set) {
        std::optional<std::string> fault;
        try {
            const std::optional<std::string> live = Live(archive.name);
            fault = Fault(archive, live);
            // A file that still reads may yet have lost a letter where it lies. One that was put in its place whole, by
            // a hand or a copy of a save, is taken as it is.
            const std::string path = PathOf(archive.name);
            if (!fault && live && !generations.empty() && !Journal::HasChanged(path) &&
                Generations::IsUntouched(generations.front(), path)) {
                const std::optional<std::string> kept = Generations::Read(generations.front(), path);
                if (kept && kept != live) fault = "its bytes changed where it lies since the game saved it";
            }
        } catch (const Error& error) {
            fault = error.what();
        }
        damaged.push_back(fault.has_value());
        if (!fault) continue;
        std::string copy = "no copy";
        try {
            copy = Folders::KeepDamaged(PathOf(archive.name));
        } catch (const Error& error) {
            LogWarning("{}", error.what());
        }
        LogWarning("The archive {} could not be read: {}. A copy is kept as {}", archive.name, *fault, copy);
    }
    if (std::ranges::find(damaged, true) == damaged.end()) return;

    // The newest state in which the whole set reads, so that a bag never disagrees with the keys that filled it.
    for (const Generations::Generation& generation : generations) {
        std::vector<std::optional<std::string>> kept;
        bool isWhole = true;
        bool isLatest = true;
        for (const Archive& archive : set) {
            try {
                kept.push_back(Generations::Read(generation, PathOf(archive.name)));
                isWhole = isWhole && !Fault(archive, kept.back());
            } catch (const Error&) {
                isWhole = false;
            }
            if (!isWhole) break;
        }
        if (!isWhole) continue;
        for (std::size_t i = 0; i < set.size(); ++i) {
            const std::string path = PathOf(set[i].name);
            std::optional<std::string> live;
            try {
                live = Live(set[i].name);
            } catch (const Error&) {
            }
            if (live == kept[i]) continue;
            // A sound archive that differs is newer than this generation: something is lost.
            if (!damaged[i]) isLatest = false;
            Restore(path, kept[i]);
        }
        LogWarning("The archives went back to the progress saved at generation {}", generation.number);
        using Kind = SaveNotices::Kind;
        SaveNotices::Add({isLatest ? Kind::DamagedNothingLost : Kind::DamagedWentBack, generation.time});
        return;
    }
    for (const Archive& archive : set) Restore(PathOf(archive.name), std::nullopt);
    LogWarning("No earlier progress of the archives could be read; they start over");
    SaveNotices::Add({SaveNotices::Kind::DamagedStartedOver, std::chrono::system_clock::now()});
}

void FileManager::DeleteFile(const std::string& fileName) {
    try {
        Journal::Remove(PathOf(fileName));
    } catch (const Error& error) {
        LogError("{}", error.what());
    }
}

}  // namespace Quenby
