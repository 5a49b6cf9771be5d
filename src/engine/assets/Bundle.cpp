#include "engine/assets/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

// Entry 0 of the zip is the index; entry n + 1 is the payload of the index's row n.
constexpr const char* kIndexName = "index.json";
constexpr int kFormat = 1;
constexpr std::size_t kChunkSize = 256 * 1024;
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

}  // namespace

/// The open zip. Resources keep it alive and may read from any thread.
class Bundle::Archive {
public:
    struct File {
        const std::string& path;
    };

    explicit Archive(File file) : m_Zip(Open(zip_source_file_create(file.path.c_str(), 0, -1, nullptr))) {}
    explicit Archive(std::string bytes)
        : m_Bytes(std::move(bytes)),
          m_Zip(Open(zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr))) {}

    std::size_t Count() const { return zip_get_num_entries(m_Zip.get(), 0); }

    std::string Read(std::size_t index) {
        std::string bytes;
        Stream(index, [&bytes](std::string_view chunk) { bytes += chunk; });
        return bytes;
    }

    /// Reading an entry to its end compares its checksum.
    void Verify(std::size_t index) {
        Stream(index, [](std::string_view) {});
    }

private:
    static ZipHandle Open(zip_source_t* source) {
        return OpenZip(SourceHandle(source, &zip_source_free), ZIP_RDONLY | ZIP_CHECKCONS);
    }

    template <class Receiver>
    void Stream(std::size_t index, Receiver receive) {
        const std::lock_guard lock(m_Mutex);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), index, 0),
                                                                      &zip_fclose);
        if (!file) Fail("entry {}: {}", index, zip_strerror(m_Zip.get()));
        while (const zip_int64_t count = zip_fread(file.get(), m_Chunk.data(), m_Chunk.size())) {
            if (count < 0) Fail("entry {}: {}", index, zip_file_strerror(file.get()));
            receive(std::string_view(m_Chunk.data(), count));
        }
    }

    std::string m_Bytes;
    ZipHandle m_Zip;
    std::mutex m_Mutex;
    std::vector<char> m_Chunk = std::vector<char>(kChunkSize);
};

Bundle::Bundle(std::string name, std::shared_ptr<Archive> archive)
    : m_Name(std::move(name)), m_Archive(std::move(archive)) {
    const Value index = ParseJson(m_Archive->Read(0));
    if (index["format"] != Value(kFormat)) Fail("its format is unknown");
    const Value::Array& rows = index["resources"].AsArray();
    if (rows.size() + 1 != m_Archive->Count()) Fail("its index does not match its entries");

    for (const Value& row : rows) {
        m_Index.emplace(KeyOf(row["kind"].AsString(), row["name"].AsString()), m_Entries.size());
        m_Entries.push_back({row["kind"].AsString(), row["name"].AsString(), row["meta"]});
        m_Archive->Verify(m_Entries.size());
    }
}

std::shared_ptr<Bundle> Bundle::OpenFile(const std::string& path) try {
    const std::string name = path.substr(path.rfind('/') + 1);
    return std::shared_ptr<Bundle>(new Bundle(name, std::make_shared<Archive>(Archive::File{path})));
} catch (const Error& error) {
    Fail("The bundle {} cannot be opened: {}", path, error.what());
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string name, std::string bytes) try {
    return std::shared_ptr<Bundle>(new Bundle(name, std::make_shared<Archive>(std::move(bytes))));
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
    const auto found = m_Index.find(KeyOf(kind, name));
    if (found == m_Index.end()) return nullptr;

    Entry& entry = m_Entries[found->second];
    std::shared_ptr<Resource> resource = entry.inUse.lock();
    if (!resource) {
        auto readBytes = [archive = m_Archive, index = found->second + 1] { return archive->Read(index); };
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
    for (const auto& bundle : Bundles()) {
        if (auto resource = bundle->Load(kind, name, make)) return resource;
    }
    return nullptr;
}

}  // namespace Quenby
