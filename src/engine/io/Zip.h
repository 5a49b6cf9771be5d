#pragma once

#include <memory>
#include <string>
#include <vector>

struct zip;
struct zip_source;
struct zip_error;

namespace Quenby {

/// Opens an archive on a source, one at a time across threads: the library fills in statics of its own here without a
/// lock, and an archive that is opened on another thread meanwhile comes out read-only. Every opening goes through it.
zip* OpenZipSource(zip_source* source, int flags, zip_error* error);

/// An open zip file, for one thread at a time. A failure raises an Error.
class ZipReader {
public:
    explicit ZipReader(const std::string& path);
    ~ZipReader();

    /// The entries' paths in the archive's order, as they stand: nothing says that they are safe to write to.
    const std::vector<std::string>& Names() const { return m_Names; }
    /// The bytes of the entry at that place in Names(), checked against its checksum.
    std::string Read(std::size_t index) const;

private:
    struct Archive;
    std::unique_ptr<Archive> m_Archive;
    std::vector<std::string> m_Names;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The bytes of a zip file with these entries, deflated at the highest level and dated now.
std::string MakeZip(const std::vector<ZipEntry>& entries);

}  // namespace Quenby
