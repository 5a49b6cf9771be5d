/*
 * Reads zip files and builds new ones in memory through libzip. ZipReader lists the names when it
 * opens a file and unpacks one entry per Read; MakeZip fills an archive on a memory source, closes
 * it, and reads the finished bytes back. Both ways of opening take the same mutex, and the handles
 * free the library's objects when Fail raises an Error midway.
 */
#include "engine/io/Zip.h"

#include <zip.h>

#include <memory>
#include <mutex>

#include <cstdio>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

std::mutex& Opening() {
    static std::mutex opening;
    return opening;
}

constexpr int kHighestLevel = 9;
constexpr std::size_t kBlock = 16 * 1024;
/// Far beyond anything of ours: a small archive can claim to hold terabytes.
constexpr std::size_t kLargestEntry = 256 * 1024 * 1024;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

std::string DescribeError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before the next call, because the message belongs to the error object.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

void AddEntry(zip_t* zip, const ZipEntry& entry) {
    // The last 0 leaves the bytes with the caller. The library keeps only a pointer and reads them
    // when the archive closes, so the entries must live until then.
    SourceHandle source(zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0), &zip_source_free);
    const zip_int64_t index = source ? zip_file_add(zip, entry.name.c_str(), source.get(), ZIP_FL_ENC_GUESS) : -1;
    if (index >= 0) static_cast<void>(source.release());  // The archive owns it now.
    if (index < 0 || zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kHighestLevel) != 0) {
        Fail("Cannot pack {}: {}", entry.name, zip_strerror(zip));
    }
}

std::string ReadSource(zip_source_t* source) {
    if (zip_source_open(source) != 0) Fail("Cannot read back the zip file");
    std::string bytes;
    char block[kBlock];
    while (const zip_int64_t count = zip_source_read(source, block, sizeof block)) {
        if (count < 0) Fail("Cannot read back the zip file");
        bytes.append(block, count);
    }
    zip_source_close(source);
    return bytes;
}

}  // namespace

zip_t* OpenZipSource(zip_source_t* source, int flags, zip_error_t* error) {
    const std::lock_guard lock(Opening());
    return zip_open_from_source(source, flags, error);
}

struct ZipReader::Archive {
    ZipHandle zip;
};

ZipReader::ZipReader(const std::string& path) {
    int error = 0;
    {
        const std::lock_guard lock(Opening());
        m_Archive = std::make_unique<Archive>(ZipHandle(zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard));
    }
    zip_t* zip = m_Archive->zip.get();
    if (!zip) Fail("Cannot open {}: {}", path, DescribeError(error));
    // No entry is skipped, so a place in m_Names is also the library's index, which Read relies
    // on.
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        const char* name = zip_get_name(zip, index, 0);
        if (!name) Fail("Cannot read {}: {}", path, zip_strerror(zip));
        m_Names.emplace_back(name);
    }
}

// Defaulted here because unique_ptr needs the complete Archive to delete it.
ZipReader::~ZipReader() = default;

std::string ZipReader::Read(std::size_t index) const {
    const std::string& name = m_Names.at(index);
    zip_t* zip = m_Archive->zip.get();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    if (!file) Fail("Cannot unpack {}: {}", name, zip_strerror(zip));

    std::string bytes;
    char block[kBlock];
    // The library compares the checksum once the data ends and reports a mismatch as a negative
    // count, so the entry has to be read to its end.
    while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
        if (count < 0) Fail("Cannot unpack {}: {}", name, zip_file_strerror(file.get()));
        bytes.append(block, count);
        // Counts bytes really unpacked, not the size that the archive claims, so the text passes
        // the limit by one block at most.
        if (bytes.size() > kLargestEntry) Fail("Cannot unpack {}: it is too large", name);
    }
    return bytes;
}

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    // The library writes nothing for an archive without entries; the format has it as an end record alone.
    constexpr std::size_t kEndRecordSize = 22;
    if (entries.empty()) return std::string("PK\5\6").append(kEndRecordSize - 4, '\0');

    const SourceHandle memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    ZipHandle zip(memory ? OpenZipSource(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr, &zip_discard);
    if (!zip) Fail("Cannot begin a zip file");
    // The archive gives up its own reference when it closes; this second one keeps the bytes for
    // ReadSource.
    zip_source_keep(memory.get());

    for (const ZipEntry& entry : entries) AddEntry(zip.get(), entry);
    // A failed close leaves the archive allocated, so the handle still has to discard it.
    if (zip_close(zip.get()) != 0) Fail("Cannot finish the zip file: {}", zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // Closing freed it.
    return ReadSource(memory.get());
}

}  // namespace Quenby
