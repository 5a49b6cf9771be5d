#include "engine/assets/Bundle.h"

#include <libdeflate.h>
#include <pthread.h>
#include <sched.h>
#include <zip.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

// Entry 0 of the zip is the index; entry n + 1 is the payload of the index's row n.
constexpr const char* kIndexName = "index.json";
constexpr int kFormat = 1;
constexpr std::size_t kChunkSize = 256 * 1024;
/// A damaged directory may claim any size: room for more is made only as the bytes arrive.
constexpr zip_uint64_t kLargestReserve = 64 << 20;
/// The most threads that check one bundle's payloads, and how much each is given at least.
constexpr std::size_t kCheckers = 3;
constexpr zip_uint64_t kBytesPerChecker = 16 << 20;
/// Stamped on every entry, so that the same items give the same file.
constexpr time_t kEntryTime = 1'000'000'000;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string KeyOf(std::string_view kind, std::string_view name) { return fmt::format("{}:{}", kind, Lowered(name)); }

/// On success the zip shares in the source.
ZipHandle OpenZip(const SourceHandle& source, int flags) {
    if (!source) Fail("it cannot be read");
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle zip(OpenZipSource(source.get(), flags, &error), &zip_discard);
    const std::string reason = zip ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) Fail("{}", reason);
    zip_source_keep(source.get());
    return zip;
}

void AddEntry(zip_t* zip, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        Fail("\"{}\" cannot be added to a bundle: {}", name, zip_strerror(zip));
    }
    // Pictures and sounds are compressed already, and the rest is small.
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(zip, index, kEntryTime, 0);
}

struct OpenBundleList {
    std::vector<std::shared_ptr<Bundle>> bundles;
};

std::vector<std::shared_ptr<Bundle>>& Bundles() { return PerWorld<OpenBundleList>().bundles; }

/// A check that nobody waits for takes only the processor time that nothing else wants, so that it does not slow the
/// chapter that is being set up and drawn meanwhile; once somebody waits for it, it runs as any other thread.
void SetWaitedFor(std::jthread& thread, bool waitedFor) {
    const sched_param priority{};
    pthread_setschedparam(thread.native_handle(), waitedFor ? SCHED_OTHER : SCHED_IDLE, &priority);
}

/// One way into a zip, for one thread at a time.
class Reader {
public:
    explicit Reader(ZipHandle zip) : m_Zip(std::move(zip)) {}

    zip_t* Zip() const { return m_Zip.get(); }

    zip_uint64_t SizeOf(std::size_t index) const {
        zip_stat_t stat;
        return zip_stat_index(m_Zip.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    }

    /// Reads an entry, into `bytes` when given, and fails unless it is whole and matches its checksum.
    void Read(std::size_t index, std::string* bytes) {
        zip_stat_t stat;
        if (zip_stat_index(Zip(), index, 0, &stat) < 0) Fail("entry {}: {}", index, zip_strerror(Zip()));
        constexpr zip_uint64_t kNeeded =
            ZIP_STAT_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        const bool stored = (stat.valid & kNeeded) == kNeeded && stat.comp_method == ZIP_CM_STORE &&
                            stat.encryption_method == ZIP_EM_NONE;
        if (bytes && (stat.valid & ZIP_STAT_SIZE)) bytes->reserve(std::min<zip_uint64_t>(stat.size, kLargestReserve));

        std::uint32_t crc = 0;
        const auto receive = [&](zip_int64_t count) {
            if (stored) crc = libdeflate_crc32(crc, m_Chunk.data(), count);
            if (bytes) bytes->append(m_Chunk.data(), count);
        };
        if (stored && stat.size >= 2) {
            // The zip library sums only an entry read whole, and several times slower than libdeflate, which counts
            // here: a chapter's pictures come to tens of megabytes, all of them checked each time it opens. So a
            // stored entry (as every entry that Write makes) is read as two windows, and summed here.
            ReadWindow(index, 0, stat.size - 1, receive);
            ReadWindow(index, stat.size - 1, 1, receive);
            if (crc != stat.crc) Fail("entry {}: CRC error", index);
            return;
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(Zip(), index, 0), &zip_fclose);
        if (!file) Fail("entry {}: {}", index, zip_strerror(Zip()));
        while (const zip_int64_t count = zip_fread(file.get(), m_Chunk.data(), m_Chunk.size())) {
            if (count < 0) Fail("entry {}: {}", index, zip_file_strerror(file.get()));
            receive(count);
        }
    }

private:
    /// Hands on `length` bytes of a stored entry from `start`, a chunk at a time, or fails.
    template <class Receiver>
    void ReadWindow(std::size_t index, zip_uint64_t start, zip_uint64_t length, Receiver receive) {
        const SourceHandle window(zip_source_zip(Zip(), Zip(), index, 0, start, static_cast<zip_int64_t>(length)),
                                  &zip_source_free);
        if (!window) Fail("entry {}: {}", index, zip_strerror(Zip()));
        if (zip_source_open(window.get()) < 0) Fail("entry {}: {}", index, ErrorOf(window.get()));
        zip_uint64_t total = 0;
        while (const zip_int64_t count = zip_source_read(window.get(), m_Chunk.data(), m_Chunk.size())) {
            if (count < 0) {
                const std::string reason = ErrorOf(window.get());
                zip_source_close(window.get());
                Fail("entry {}: {}", index, reason);
            }
            receive(count);
            total += count;
        }
        zip_source_close(window.get());
        if (total != length) Fail("entry {}: it is cut short", index);
    }

    static std::string ErrorOf(zip_source_t* source) { return zip_error_strerror(zip_source_error(source)); }

    ZipHandle m_Zip;
    std::vector<char> m_Chunk = std::vector<char>(kChunkSize);
};

}  // namespace

/// The open zip. Resources keep it alive and may read from any thread.
class Bundle::Archive {
public:
    struct File {
        const std::string& path;
    };

    explicit Archive(File file) : m_Path(file.path), m_Reader(Open(0)) {}
    explicit Archive(std::string bytes) : m_Bytes(std::move(bytes)), m_Reader(Open(0)) {}
    ~Archive() {
        if (!m_Checker.joinable()) return;
        m_Checker.request_stop();
        SetWaitedFor(m_Checker, true);
    }

    std::size_t Count() const { return zip_get_num_entries(m_Reader.Zip(), 0); }

    /// The entry's name in the directory, or empty.
    std::string NameOf(std::size_t index) {
        const std::lock_guard lock(m_Mutex);
        const char* name = zip_get_name(m_Reader.Zip(), index, 0);
        return name ? name : "";
    }

    /// Reading an entry compares its checksum, whether or not the check of the whole bundle is over.
    std::string Read(std::size_t index) {
        std::string bytes;
        const std::lock_guard lock(m_Mutex);
        m_Reader.Read(index, &bytes);
        return bytes;
    }

    /// Runs Verify on a thread of its own, through zips of its own. With `alone`, on that thread alone, and what it
    /// finds is logged as soon as it is found, for then nobody waits for it.
    void StartCheck(std::string bundleName, bool alone) {
        m_Name = std::move(bundleName);
        m_Checking = true;
        m_Checker = std::jthread([this, alone](const std::stop_token& stop) {
            std::string failure;
            try {
                Verify(stop, alone ? 1 : kCheckers);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (alone && !failure.empty()) LogError("The bundle {} is damaged: {}", m_Name, failure);
            const std::lock_guard lock(m_CheckMutex);
            m_Failure = std::move(failure);
            m_Checking = false;
            m_CheckEnded.notify_all();
        });
        if (alone) SetWaitedFor(m_Checker, false);
    }

    /// What the check found, once it is over: empty when all is well.
    std::string AwaitCheck() {
        std::unique_lock lock(m_CheckMutex);
        if (m_Checking) SetWaitedFor(m_Checker, true);
        m_CheckEnded.wait(lock, [this] { return !m_Checking; });
        return m_Failure;
    }

private:
    /// Compares each entry's header with the directory, and reads every payload to its end, which compares its
    /// checksum. When there is much to read, as in a chapter's pictures, up to `most` threads share it, each through a
    /// zip of its own, in runs of neighbouring entries.
    void Verify(const std::stop_token& stop, std::size_t most) {
        Reader first(Open(ZIP_CHECKCONS));
        std::vector<zip_uint64_t> sizes(zip_get_num_entries(first.Zip(), 0));
        zip_uint64_t total = 0;
        for (std::size_t index = 1; index < sizes.size(); ++index) total += sizes[index] = first.SizeOf(index);
        const std::size_t threads = std::clamp<std::size_t>(total / kBytesPerChecker, 1, most);

        std::vector<std::size_t> firsts{1};
        zip_uint64_t passed = 0;
        for (std::size_t index = 1; index < sizes.size(); ++index) {
            passed += sizes[index];
            if (passed * threads >= total * firsts.size() && firsts.size() < threads) firsts.push_back(index + 1);
        }
        firsts.push_back(sizes.size());

        std::vector<std::string> failures(firsts.size() - 1);
        const auto check = [&firsts, &failures, &stop](std::size_t run, Reader& reader) {
            try {
                for (std::size_t index = firsts[run]; index < firsts[run + 1] && !stop.stop_requested(); ++index) {
                    reader.Read(index, nullptr);
                }
            } catch (const std::exception& error) {
                failures[run] = error.what();
            }
        };
        {
            std::vector<std::jthread> others;
            for (std::size_t run = 1; run < failures.size(); ++run) {
                others.emplace_back([this, run, &check, &failures] {
                    try {
                        Reader reader(Open(0));
                        check(run, reader);
                    } catch (const std::exception& error) {
                        failures[run] = error.what();
                    }
                });
            }
            check(0, first);
        }
        for (const std::string& failure : failures) {
            if (!failure.empty()) Fail("{}", failure);
        }
    }

    /// Another zip over the same file or bytes.
    ZipHandle Open(int checks) const {
        zip_source_t* source = m_Path.empty() ? zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr)
                                              : zip_source_file_create(m_Path.c_str(), 0, -1, nullptr);
        return OpenZip(SourceHandle(source, &zip_source_free), ZIP_RDONLY | checks);
    }

    std::string m_Path, m_Bytes, m_Name;
    std::mutex m_Mutex;
    Reader m_Reader;

    std::mutex m_CheckMutex;
    std::condition_variable m_CheckEnded;
    bool m_Checking = false;
    std::string m_Failure;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread m_Checker;
};

Bundle::Bundle(std::string name, std::shared_ptr<Archive> archive, Check check)
    : m_Name(std::move(name)), m_Archive(std::move(archive)) {
    // Payloads are found by their place in the zip; a zip put together again in another order must not hand out the
    // wrong ones.
    if (m_Archive->NameOf(0) != kIndexName) Fail("it does not begin with its index");
    const Value index = ParseJson(m_Archive->Read(0));
    if (index["format"] != Value(kFormat)) Fail("its format is unknown");
    const Value::Array& rows = index["resources"].AsArray();
    if (rows.size() + 1 != m_Archive->Count()) Fail("its index does not match its entries");

    for (const Value& row : rows) {
        const std::string entry = row["kind"].AsString() + "/" + row["name"].AsString();
        if (m_Archive->NameOf(m_Entries.size() + 1) != entry) Fail("its entry {} is not where its index says", entry);
        m_Index.emplace(KeyOf(row["kind"].AsString(), row["name"].AsString()), m_Entries.size());
        m_Entries.push_back({row["kind"].AsString(), row["name"].AsString(), row["meta"]});
    }
    m_Archive->StartCheck(m_Name, check == Check::Meanwhile);
    if (check == Check::Now) {
        if (const std::string failure = m_Archive->AwaitCheck(); !failure.empty()) Fail("{}", failure);
    }
}

std::shared_ptr<Bundle> Bundle::OpenFile(const std::string& path, Check check) try {
    const std::string name = path.substr(path.rfind('/') + 1);
    return std::shared_ptr<Bundle>(new Bundle(name, std::make_shared<Archive>(Archive::File{path}), check));
} catch (const Error& error) {
    Fail("The bundle {} cannot be opened: {}", path, error.what());
}

void Bundle::AwaitCheck() const {
    if (const std::string failure = m_Archive->AwaitCheck(); !failure.empty()) {
        Fail("The bundle {} is damaged: {}", m_Name, failure);
    }
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string name, std::string bytes) try {
    return std::shared_ptr<Bundle>(new Bundle(name, std::make_shared<Archive>(std::move(bytes)), Check::Now));
} catch (const Error& error) {
    Fail("The bundle {} cannot be opened: {}", name, error.what());
}

std::string Bundle::Write(const std::vector<BundleItem>& items) {
    Value::Array rows;
    for (const BundleItem& item : items) {
        rows.emplace_back(Value::Members{{"kind", item.kind}, {"name", item.name}, {"meta", item.meta}});
    }
    const std::string index = WriteJson(Value::Members{{"format", kFormat}, {"resources", std::move(rows)}});

    const SourceHandle memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    ZipHandle zip = OpenZip(memory, ZIP_TRUNCATE);
    AddEntry(zip.get(), kIndexName, index);
    for (const BundleItem& item : items) AddEntry(zip.get(), item.kind + "/" + item.name, item.payload);
    if (zip_close(zip.get()) < 0) Fail("A bundle cannot be written: {}", zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // Closing it has freed it.

    zip_stat_t written;
    if (zip_source_stat(memory.get(), &written) < 0 || zip_source_open(memory.get()) < 0) {
        Fail("A bundle cannot be written.");
    }
    std::string bytes(written.size, '\0');
    const zip_int64_t count = zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    if (count != std::ssize(bytes)) Fail("A bundle cannot be written.");
    return bytes;
}

std::vector<std::string> Bundle::AssetNames(std::string_view kind) const {
    std::vector<std::string> names;
    for (const Entry& entry : m_Entries) {
        if (kind.empty() || entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

std::string_view Bundle::KindOf(std::string_view name) const {
    const std::string wanted = Lowered(name);
    for (const Entry& entry : m_Entries) {
        if (Lowered(entry.name) == wanted) return entry.kind;
    }
    return {};
}

std::shared_ptr<Resource> Bundle::Load(std::string_view kind, std::string_view name, ResourceFactory make) {
    return LoadByKey(KeyOf(kind, name), make);
}

std::shared_ptr<Resource> Bundle::LoadByKey(const std::string& key, ResourceFactory make) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return nullptr;

    Entry& entry = m_Entries[found->second];
    std::shared_ptr<Resource> resource = entry.inUse.lock();
    if (!resource) {
        auto readBytes = [archive = m_Archive, index = found->second + 1, name = m_Name] {
            try {
                return archive->Read(index);
            } catch (const Error& error) {
                Fail("The bundle {} is damaged: {}", name, error.what());
            }
        };
        resource = make({entry.name, entry.meta, std::move(readBytes)});
        entry.inUse = resource;
    }
    return resource;
}

void OpenBundles::Add(std::shared_ptr<Bundle> bundle) {
    if (bundle && std::ranges::count(Bundles(), bundle) == 0) Bundles().push_back(std::move(bundle));
}

void OpenBundles::Remove(const Bundle& bundle) {
    std::erase_if(Bundles(), [&bundle](const auto& open) { return open.get() == &bundle; });
}

Bundle* OpenBundles::Find(std::string_view name) {
    const auto found = std::ranges::find(Bundles(), name, &Bundle::Name);
    return found == Bundles().end() ? nullptr : found->get();
}

std::shared_ptr<Resource> FindResource(std::string_view kind, std::string_view name, ResourceFactory make) {
    // Made once for all the bundles: a chapter's tree looks up a picture for nearly every object in it.
    const std::string key = KeyOf(kind, name);
    for (const auto& bundle : Bundles()) {
        if (auto resource = bundle->LoadByKey(key, make)) return resource;
    }
    return nullptr;
}

}  // namespace Quenby
