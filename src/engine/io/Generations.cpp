#include "engine/io/Generations.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/Logging.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"

// Each commit's generation is one file, named by its number, that holds what the commit changed: each file's new
// bytes, or that it was removed. "base-K" holds every file as it stood at generation K, the newest folded into it
// (base-0 holds only the files that lay beside the first changes). So generation N reads as N, then N-1 and so on down
// to the base, and the first of these that speaks of a file has it. Once more than kKept + kSpare lie above the base,
// all but the newest kKept are folded into a new base: folding costs a write of every file, so it is done seldom.
//
// A generation is written as "next" before its commit and renamed to its number once the commit stands; a base is
// written as "base.next" and renamed to its new name, and only then are the old base and the folded generations
// removed. A kill at any step leaves whole generations under numbers, the newest of them always the last commit, and
// a base that, with those above it, reads as they did. Names are never reused for a new file, since a rename over a
// file makes the file system write the new one out at once. Nothing here is synced: a generation is a fallback, and
// whoever reads one checks what it holds.

namespace Quenby {
namespace {

/// The generations that are always kept above the base.
constexpr std::size_t kKept = 3;
/// The further ones that may gather before they are folded into the base.
constexpr std::size_t kSpare = 4;

constexpr std::string_view kNext = "next";
constexpr std::string_view kBaseNext = "base.next";
constexpr std::string_view kBasePrefix = "base-";
constexpr std::string_view kMagic = "quenby-generation";

std::string Root() { return Files::Join(Folders::Data(), "generations"); }
std::string InRoot(std::string_view name) { return Files::Join(Root(), name); }
std::string OfNumber(long number) { return InRoot(std::to_string(number)); }
std::string OfBase(long number) { return InRoot(fmt::format("{}{}", kBasePrefix, number)); }

std::string Inner(const std::string& path) {
    const std::string& data = Folders::Data();
    if (!path.starts_with(data + "/") || !Files::IsInnerPath(path.substr(data.size() + 1))) {
        Fail("{} is not a file in the data folder", path);
    }
    return path.substr(data.size() + 1);
}

template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || at != end || number < 0) return std::nullopt;
    return number;
}

/// What lies in the generations folder.
struct Kept {
    /// The generations above the base, oldest first.
    std::vector<long> numbers;
    /// The newest base; -1 when there is none.
    long base = -1;
    /// All else: what an interrupted step left, older bases, generations already in the base.
    std::vector<Files::Entry> stale;
};

Kept Survey() {
    Kept kept;
    if (!Files::IsFolder(Root())) return kept;
    const std::vector<Files::Entry> entries = Files::ListFolder(Root());
    std::vector<std::pair<long, const Files::Entry*>> numbered, bases;
    for (const Files::Entry& entry : entries) {
        const std::string_view name = entry.name;
        const bool isBase = name.starts_with(kBasePrefix);
        const long number = NumberIn<long>(isBase ? name.substr(kBasePrefix.size()) : name).value_or(-1);
        if (entry.isFolder || number < 0 || (number == 0 && !isBase)) {
            kept.stale.push_back(entry);
        } else {
            (isBase ? bases : numbered).emplace_back(number, &entry);
        }
    }
    std::ranges::sort(numbered);
    std::ranges::sort(bases);
    if (!bases.empty()) kept.base = bases.back().first;
    for (std::size_t older = 0; older + 1 < bases.size(); ++older) kept.stale.push_back(*bases[older].second);
    for (const auto& [number, entry] : numbered) {
        if (number > kept.base) {
            kept.numbers.push_back(number);
        } else {
            kept.stale.push_back(*entry);
        }
    }
    return kept;
}

/// Which file each copy was taken from, as the disk knows it: its number and the moment it was made, which together
/// never name another file, even once the number is given again. The game only ever replaces a file whole, so a file
/// that is still that one and yet holds other bytes was changed where it lies, by no one who meant to. The data
/// folder's own identity is kept as well: generations of a "files" folder since deleted and made again belong to
/// other saves.
std::optional<std::string> IdentityOf(const std::string& path) {
    struct statx facts {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &facts) != 0) return std::nullopt;
    // Without the moment of making, a number alone could name a later file.
    if (!(facts.stx_mask & STATX_BTIME)) return std::nullopt;
    return fmt::format("{}:{}.{:09}", facts.stx_ino, facts.stx_btime.tv_sec, facts.stx_btime.tv_nsec);
}

/// A generation, or a base, as it lies in its file.
struct Pack {
    struct Copy {
        /// Nothing for a file that the commit removed.
        std::optional<std::string> bytes;
        /// Of the file that the bytes were copied from; empty when the disk cannot tell.
        std::string identity;
    };
    /// A base's is that of the newest generation folded into it.
    long number = 0;
    std::chrono::system_clock::time_point time;
    /// The "files" folder's identity.
    std::string folder;
    /// By path in the data folder.
    std::map<std::string, Copy, std::less<>> copies;

    void Apply(const Pack& newer) {
        for (const auto& [inner, copy] : newer.copies) {
            if (copy.bytes) {
                copies.insert_or_assign(inner, copy);
            } else {
                copies.erase(inner);
            }
        }
        number = newer.number;
        time = newer.time;
    }
};

// A pack is a line "quenby-generation NUMBER TIME FOLDER", then for each copy a line "file SIZE IDENTITY PATH"
// followed by the bytes, or a line "gone PATH", and last a line "end". A field that is not known is "-".

std::string_view OrDash(std::string_view field) { return field.empty() ? "-" : field; }
std::string_view OrEmpty(std::string_view field) { return field == "-" ? "" : field; }

std::string Written(const Pack& pack) {
    std::size_t size = 64;
    for (const auto& [inner, copy] : pack.copies) size += inner.size() + 64 + (copy.bytes ? copy.bytes->size() : 0);
    std::string out;
    out.reserve(size);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(pack.time.time_since_epoch());
    fmt::format_to(std::back_inserter(out), "{} {} {} {}\n", kMagic, pack.number, nanoseconds.count(),
                   OrDash(pack.folder));
    for (const auto& [inner, copy] : pack.copies) {
        if (copy.bytes) {
            fmt::format_to(std::back_inserter(out), "file {} {} {}\n", copy.bytes->size(), OrDash(copy.identity),
                           inner);
            out += *copy.bytes;
        } else {
            fmt::format_to(std::back_inserter(out), "gone {}\n", inner);
        }
    }
    out += "end\n";
    return out;
}

/// Raises an Error unless the bytes are a whole pack.
Pack Parsed(std::string_view bytes, const std::string& file) {
    const auto fail = [&](std::string_view why) { Fail("The kept copy {} cannot be read: {}", file, why); };
    const auto nextLine = [&] {
        const std::size_t end = bytes.find('\n');
        if (end == bytes.npos) fail("it is cut short");
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        return line;
    };
    // The field up to the next space; the rest stays in the line.
    const auto nextField = [&](std::string_view& line) {
        const std::size_t end = line.find(' ');
        if (end == line.npos) fail("a line lacks a field");
        const std::string_view field = line.substr(0, end);
        line.remove_prefix(end + 1);
        return field;
    };

    Pack pack;
    std::string_view line = nextLine();
    if (nextField(line) != kMagic) fail("it is not a generation");
    const std::optional<long> number = NumberIn<long>(nextField(line));
    const std::optional<long long> nanoseconds = NumberIn<long long>(nextField(line));
    if (!number || !nanoseconds) fail("its heading is damaged");
    pack.number = *number;
    pack.time = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(*nanoseconds)));
    pack.folder = OrEmpty(line);
    for (line = nextLine(); line != "end"; line = nextLine()) {
        const std::string_view kind = nextField(line);
        Pack::Copy copy;
        if (kind == "file") {
            const std::optional<std::size_t> size = NumberIn<std::size_t>(nextField(line));
            copy.identity = OrEmpty(nextField(line));
            if (!size || *size > bytes.size()) fail("a file in it is cut short");
            copy.bytes = std::string(bytes.substr(0, *size));
            bytes.remove_prefix(*size);
        } else if (kind != "gone") {
            fail("a line in it is damaged");
        }
        if (!Files::IsInnerPath(line) || !pack.copies.emplace(line, std::move(copy)).second) fail("a path is damaged");
    }
    if (!bytes.empty()) fail("something follows its end");
    return pack;
}

/// The packs read or written in this run, each with the facts of its file at the time, so that one that changed
/// since is read again.
struct Cache {
    struct Known {
        std::string stamp;
        std::shared_ptr<const Pack> pack;
    };
    std::map<std::string, Known> packs;
};

std::optional<std::string> StampOf(const std::string& path) {
    struct statx facts {};
    constexpr unsigned kWanted = STATX_TYPE | STATX_INO | STATX_BTIME | STATX_MTIME | STATX_SIZE;
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, kWanted, &facts) != 0) return std::nullopt;
    if (!S_ISREG(facts.stx_mode)) return std::nullopt;
    return fmt::format("{}:{}.{}:{}.{}:{}", facts.stx_ino, facts.stx_btime.tv_sec, facts.stx_btime.tv_nsec,
                       facts.stx_mtime.tv_sec, facts.stx_mtime.tv_nsec, facts.stx_size);
}

/// Nothing when there is no such file; raises an Error when it is not a whole pack.
std::shared_ptr<const Pack> Load(const std::string& file) {
    const std::optional<std::string> stamp = StampOf(file);
    if (!stamp) return nullptr;
    std::map<std::string, Cache::Known>& packs = PerWorld<Cache>().packs;
    if (const auto known = packs.find(file); known != packs.end() && known->second.stamp == *stamp) {
        return known->second.pack;
    }
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return nullptr;
    auto pack = std::make_shared<const Pack>(Parsed(*bytes, file));
    packs[file] = {*stamp, pack};
    return pack;
}

std::shared_ptr<const Pack> LoadWhole(const std::string& file) {
    if (std::shared_ptr<const Pack> pack = Load(file)) return pack;
    Fail("The kept copy {} is gone", file);
}

void Store(const std::string& file, Pack pack, const DiskOptions& disk) {
    Files::Write(file, Written(pack), disk, Files::Readers::Owner);
    if (const std::optional<std::string> stamp = StampOf(file)) {
        PerWorld<Cache>().packs[file] = {*stamp, std::make_shared<const Pack>(std::move(pack))};
    }
}

/// A rename keeps the file, and so its stamp.
void Move(const std::string& from, const std::string& to, const DiskOptions& disk) {
    Files::Rename(from, to, disk);
    std::map<std::string, Cache::Known>& packs = PerWorld<Cache>().packs;
    if (auto known = packs.extract(from)) {
        known.key() = to;
        packs.insert_or_assign(to, std::move(known.mapped()));
    }
}

void Drop(const Files::Entry& entry, const DiskOptions& disk) {
    if (entry.isFolder) {
        // Only an earlier way of keeping them.
        Files::RemoveFolder(entry.path);
    } else {
        Files::Remove(entry.path, disk);
    }
    PerWorld<Cache>().packs.erase(entry.path);
}

void Drop(const std::string& file, const DiskOptions& disk) { Drop(Files::Entry{.path = file}, disk); }

/// The base, when it belongs to the "files" folder that is there now.
std::shared_ptr<const Pack> BaseOfTheseFiles(const Kept& kept) {
    if (kept.base < 0) return nullptr;
    const std::shared_ptr<const Pack> base = Load(OfBase(kept.base));
    const std::optional<std::string> now = IdentityOf(Folders::Persistent());
    return base && now && base->folder == *now ? base : nullptr;
}

/// The copy of the file (a path in the data folder) that the generation holds: the newest at or before it.
Pack::Copy CopyIn(const Generations::Generation& generation, const std::string& path) {
    const std::string inner = Inner(path);
    const Kept kept = Survey();
    if (kept.base < 0 || generation.number < kept.base) Fail("Generation {} is no longer kept", generation.number);
    for (auto number = kept.numbers.rbegin(); number != kept.numbers.rend(); ++number) {
        if (*number > generation.number) continue;
        const std::shared_ptr<const Pack> pack = LoadWhole(OfNumber(*number));
        if (const auto copy = pack->copies.find(inner); copy != pack->copies.end()) return copy->second;
    }
    const std::shared_ptr<const Pack> base = LoadWhole(OfBase(kept.base));
    if (const auto copy = base->copies.find(inner); copy != base->copies.end()) return copy->second;
    return {};
}

/// Folds all but the newest kKept generations into a new base, once enough have gathered.
void FoldOldest(const Kept& kept, const DiskOptions& disk) {
    if (kept.numbers.size() <= kKept + kSpare) return;
    Pack base = *LoadWhole(OfBase(kept.base));
    const std::span folded(kept.numbers.data(), kept.numbers.size() - kKept);
    for (const long number : folded) base.Apply(*LoadWhole(OfNumber(number)));
    const long newest = base.number;
    Store(InRoot(kBaseNext), std::move(base), disk);
    Move(InRoot(kBaseNext), OfBase(newest), disk);
    Drop(OfBase(kept.base), disk);
    for (const long number : folded) Drop(OfNumber(number), disk);
}

/// A base for a first generation: the files beside the changed ones that earlier runs wrote, as they are now.
Pack FirstBase(const std::set<std::string>& changed, const std::string& folder) {
    Pack base{.time = std::chrono::system_clock::now(), .folder = folder};
    std::set<std::string> folders;
    for (const std::string& inner : changed) folders.insert(Files::FolderOf(inner));
    for (const std::string& within : folders) {
        const std::string beside = Files::Join(Folders::Data(), within);
        if (!Files::IsFolder(beside)) continue;
        for (const Files::Entry& entry : Files::ListFolder(beside)) {
            const std::string inner = Files::Join(within, entry.name);
            if (entry.isFolder || entry.name.starts_with('.') || changed.contains(inner)) continue;
            if (std::optional<std::string> bytes = Files::Read(entry.path)) {
                base.copies.insert_or_assign(inner, Pack::Copy{std::move(bytes), IdentityOf(entry.path).value_or("")});
            }
        }
    }
    return base;
}

}  // namespace

bool Generations::Prepare(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes,
                          const DiskOptions& disk) {
    const DiskOptions unsynced{.sync = false, .beforeStep = disk.beforeStep};
    try {
        const std::optional<std::string> folder = IdentityOf(Folders::Persistent());
        if (!folder) {
            // What is kept could not be told from the generations of another folder.
            Forget();
            return false;
        }
        Files::MakeFolder(Root());
        Kept kept = Survey();
        for (const Files::Entry& entry : kept.stale) Drop(entry, unsynced);
        std::shared_ptr<const Pack> base;
        try {
            base = BaseOfTheseFiles(kept);
        } catch (const Error& error) {
            LogWarning("{}", error.what());
        }
        std::set<std::string> changed;
        for (const auto& [path, bytes] : changes) changed.insert(Inner(path));
        // A first base whose generation never came holds what lay beside other changes.
        if (!base || (kept.base == 0 && kept.numbers.empty())) {
            for (const long number : kept.numbers) Drop(OfNumber(number), unsynced);
            if (kept.base >= 0) Drop(OfBase(kept.base), unsynced);
            kept = {.base = 0};
            Store(OfBase(0), FirstBase(changed, *folder), unsynced);
        }

        Pack next{.number = std::max(kept.base, kept.numbers.empty() ? 0 : kept.numbers.back()) + 1,
                  .time = std::chrono::system_clock::now(),
                  .folder = *folder};
        for (const auto& [path, bytes] : changes) {
            const std::string identity = bytes ? IdentityOf(path).value_or("") : "";
            next.copies.insert_or_assign(Inner(path), Pack::Copy{bytes, identity});
        }
        Store(InRoot(kNext), std::move(next), unsynced);
        return true;
    } catch (const Error& error) {
        LogWarning("No fallback copy of the latest progress can be kept. {}", error.what());
        Forget();
        return false;
    }
}

void Generations::Publish(const DiskOptions& disk) {
    const DiskOptions unsynced{.sync = false, .beforeStep = disk.beforeStep};
    const std::string next = InRoot(kNext);
    try {
        const std::shared_ptr<const Pack> pack = Load(next);
        if (!pack) return;
        Move(next, OfNumber(pack->number), unsynced);
        FoldOldest(Survey(), unsynced);
    } catch (const Error& error) {
        LogWarning("No fallback copy of the latest progress can be kept. {}", error.what());
        Forget();
    }
}

void Generations::Discard() {
    try {
        Drop(InRoot(kNext), {});
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

std::vector<Generations::Generation> Generations::List() {
    std::vector<Generation> list;
    try {
        const Kept kept = Survey();
        const std::shared_ptr<const Pack> base = BaseOfTheseFiles(kept);
        if (!base) return list;
        for (auto number = kept.numbers.rbegin(); number != kept.numbers.rend(); ++number) {
            try {
                if (const std::shared_ptr<const Pack> pack = Load(OfNumber(*number))) {
                    list.push_back({*number, pack->time});
                }
            } catch (const Error& error) {
                // Those before it may still read.
                LogWarning("{}", error.what());
            }
        }
        // Base-0 is no commit's state.
        if (base->number > 0) list.push_back({base->number, base->time});
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
    return list;
}

std::optional<std::string> Generations::Read(const Generation& generation, const std::string& path) {
    return CopyIn(generation, path).bytes;
}

bool Generations::IsUntouched(const Generation& generation, const std::string& path) {
    try {
        const Pack::Copy copy = CopyIn(generation, path);
        return copy.bytes && !copy.identity.empty() && copy.identity == IdentityOf(path);
    } catch (const Error&) {
        return false;
    }
}

void Generations::Forget() {
    try {
        Files::RemoveFolder(Root());
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
    PerWorld<Cache>().packs.clear();
}

}  // namespace Quenby
