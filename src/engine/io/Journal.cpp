#include "engine/io/Journal.h"

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/base/OrderedMap.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/scene/World.h"

// The folder "journal" is empty between frames. Before a file first changes, an entry there says how to undo that:
// "old-PATH" is a second name for the file as it was, and "new-PATH" says that there was none. Since files are only
// ever replaced, never written into, the old bytes stay under that name at no cost: they are not copied, and they are
// already on the disk. So nothing needs syncing until the commit, provided that the file system keeps its changes of
// name in order, as every journaling one does.
//
// A change is written at once to "draft-PATH", which nothing else reads: a file that changes again in the frame is
// written over there, and so a failure to write shows when the change is made. The commit renames each draft to its
// file, syncs the files, and then renames one entry to "committed". That single step voids all the entries.

namespace Quenby {
namespace {

constexpr std::string_view kOldPrefix = "old-";
constexpr std::string_view kNewPrefix = "new-";
constexpr std::string_view kDraftPrefix = "draft-";
constexpr std::string_view kCommitMark = "committed";
/// How often owed changes are tried again when nothing new comes to carry them.
constexpr int kRetryFrames = 60;

std::string InJournal(std::string_view name) { return fmt::format("{}/journal/{}", Folders::Data(), name); }

/// The file that an entry speaks of; empty when the name is not an entry with that prefix.
std::string FileOfEntry(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return {};
    try {
        const std::string inner = Crypto::FromHex(name.substr(prefix.size()));
        return Files::IsInnerPath(inner) ? Files::Join(Folders::Data(), inner) : "";
    } catch (const Error&) {
        return {};
    }
}

/// Empties the journal, undoing its entries unless they were committed. It can be interrupted and run again.
void UndoUncommitted() {
    const DiskOptions& disk = WorldDisk();
    Files::MakeFolder(InJournal(""));
    const bool committed = Files::IsFile(InJournal(kCommitMark));
    for (const Files::Entry& entry : Files::ListFolder(InJournal(""))) {
        if (entry.name == kCommitMark || entry.isFolder) continue;
        if (!committed) {
            if (const std::string file = FileOfEntry(entry.name, kOldPrefix); !file.empty()) {
                Files::MakeFolder(Files::FolderOf(file));
                Files::Rename(entry.path, file, disk);
            }
            if (const std::string file = FileOfEntry(entry.name, kNewPrefix); Files::IsFile(file)) {
                Files::Remove(file, disk);
            }
        }
        // Also after a rename, which leaves both names when they already are one file.
        Files::Remove(entry.path, disk);
    }
    if (committed) {
        Generations::Publish(disk);
        Files::Remove(InJournal(kCommitMark), disk);
    } else {
        Generations::Discard();
    }
}

/// The changes since the last commit.
class Transaction : public Tracked {
public:
    Transaction() {
        // Made first, so that they are still there for the destructor.
        WorldDisk();
        Folders::HasData();
        World::Current().AddSystem(Phase::Commit, {this, &Transaction::EndFrame});
    }
    ~Transaction() override {
        // Whoever listens may be gone already.
        m_Told = nullptr;
        RunGuarded(nullptr, [this] { Settle(); });
    }

    void Make(const std::string& path, std::optional<std::string> bytes) {
        const std::string root = Folders::Data() + "/";
        if (!path.starts_with(root) || !Files::IsInnerPath(path.substr(root.size()))) {
            Fail("{} is not a file in the data folder", path);
        }
        Change& change = m_Changes[path];
        change.bytes = std::move(bytes);
        change.isOwed = true;
        change.isDrafted = false;
        m_ChangedThisFrame = true;
        Draft(path, change);
    }

    std::optional<std::string> Read(const std::string& path) const {
        const Change* change = m_Changes.Find(path);
        return change && change->isOwed ? change->bytes : Files::Read(path);
    }

    bool HasChanged(const std::string& path) const { return m_Changes.Find(path) != nullptr; }

    void Commit() {
        if (!m_Changes.empty()) TryCommit();
    }

    void Settle() {
        if (m_Changes.empty() || TryCommit()) return;
        m_Changes.clear();
        m_NeedsSweep = true;
        Sweep();
    }

private:
    struct Change {
        /// Nothing for a removal.
        std::optional<std::string> bytes;
        /// The journal's entry, once it is there.
        std::string entry;
        /// Until the file has its bytes and they are on the disk.
        bool isOwed = true;
        /// The draft holds the bytes.
        bool isDrafted = false;
    };

    void EndFrame() {
        const bool isRetryDue = m_Trouble != Journal::Trouble::None && ++m_FramesSinceTry >= kRetryFrames;
        if ((std::exchange(m_ChangedThisFrame, false) || isRetryDue) && !m_Changes.empty()) TryCommit();
    }

    void SetTrouble(Journal::Trouble trouble, const std::string& detail) {
        m_FramesSinceTry = 0;
        if (std::exchange(m_Trouble, trouble) != trouble && m_Told) m_Told(trouble, detail);
    }

    static std::string DraftOf(const std::string& path) {
        return InJournal(kDraftPrefix) + Crypto::ToHex(path.substr(Folders::Data().size() + 1));
    }

    void Draft(const std::string& path, Change& change) {
        if (change.entry.empty()) change.entry = AddEntry(path);
        if (change.bytes) {
            // Written over rather than emptied first, which would wait for the disk when it was written a moment ago.
            Files::Overwrite(DraftOf(path), *change.bytes, WorldDisk());
            change.isDrafted = true;
        }
    }

    void Apply(const std::string& path, Change& change) {
        if (!change.isDrafted) Draft(path, change);
        if (change.bytes) {
            Files::MakeFolder(Files::FolderOf(path));
            Files::Rename(DraftOf(path), path, WorldDisk());
            change.isDrafted = false;
        } else {
            Files::Remove(path, WorldDisk());
        }
        change.isOwed = false;
    }

    std::string AddEntry(const std::string& path) {
        Sweep();
        Files::MakeFolder(InJournal(""));
        const bool exists = Files::IsFile(path);
        const std::string inner = path.substr(Folders::Data().size() + 1);
        std::string entry = InJournal(exists ? kOldPrefix : kNewPrefix) + Crypto::ToHex(inner);
        if (exists) {
            Files::Link(path, entry, WorldDisk());
        } else {
            Files::Write(entry, {}, WorldDisk());
        }
        return entry;
    }

    bool TryCommit() {
        const DiskOptions& disk = WorldDisk();
        try {
            for (auto& [path, change] : m_Changes) {
                if (change.isOwed) Apply(path, change);
            }
            for (auto& [path, change] : m_Changes) {
                // After a failed sync the bytes are lost, whatever a second one would say: they are written again.
                change.isOwed = true;
                if (change.bytes && Files::IsFile(path)) Files::Sync(path, disk);
                change.isOwed = false;
            }
            std::vector<std::pair<std::string, std::optional<std::string>>> generation;
            for (const auto& [path, change] : m_Changes) generation.emplace_back(path, change.bytes);
            Generations::Prepare(generation, disk);
            Files::Rename(m_Changes.begin()->second.entry, InJournal(kCommitMark), disk);
        } catch (const DiskError& error) {
            LogWarning("The latest progress is not saved yet. {}", error.what());
            SetTrouble(error.IsFull() ? Journal::Trouble::DiskFull : Journal::Trouble::NotWritable, error.what());
            return false;
        } catch (const Error& error) {
            LogWarning("The latest progress is not saved yet. {}", error.what());
            SetTrouble(Journal::Trouble::NotWritable, error.what());
            return false;
        }
        SetTrouble(Journal::Trouble::None, {});
        Generations::Publish(disk);
        m_Changes.clear();
        m_NeedsSweep = true;
        try {
            Files::Sync(InJournal(""), disk);
            Sweep();
        } catch (const Error& error) {
            LogWarning("{}", error.what());
        }
        return true;
    }

    /// A new entry must never stand beside an old commit mark, which would void it.
    void Sweep() {
        if (!m_NeedsSweep) return;
        UndoUncommitted();
        m_NeedsSweep = false;
    }

public:
    std::function<void(Journal::Trouble, const std::string&)> m_Told;
    Journal::Trouble m_Trouble = Journal::Trouble::None;

private:
    OrderedMap<std::string, Change> m_Changes;
    bool m_ChangedThisFrame = false;
    bool m_NeedsSweep = false;
    int m_FramesSinceTry = 0;
};

}  // namespace

void Journal::Replace(const std::string& path, std::string_view bytes) {
    PerWorld<Transaction>().Make(path, std::string(bytes));
}

void Journal::Remove(const std::string& path) { PerWorld<Transaction>().Make(path, std::nullopt); }
bool Journal::HasChanged(const std::string& path) { return PerWorld<Transaction>().HasChanged(path); }

std::optional<std::string> Journal::Read(const std::string& path) {
    if (const DiskOptions& disk = WorldDisk(); disk.beforeStep) disk.beforeStep("read", path);
    return PerWorld<Transaction>().Read(path);
}
void Journal::Commit() { PerWorld<Transaction>().Commit(); }
void Journal::Settle() { PerWorld<Transaction>().Settle(); }
void Journal::OnTrouble(std::function<void(Trouble, const std::string&)> told) {
    PerWorld<Transaction>().m_Told = std::move(told);
}
Journal::Trouble Journal::CurrentTrouble() { return PerWorld<Transaction>().m_Trouble; }

void Journal::Recover() {
    UndoUncommitted();
    // Made now, so that it outlives the services that save as the world closes.
    PerWorld<Transaction>();
}

}  // namespace Quenby
