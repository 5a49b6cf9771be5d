#pragma once

// What every fuzz target shares: one world, on a data folder of its own, with the shipped settings and a quiet log.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"
#include "host/Settings.h"

namespace Quenby::Fuzz {

class Sandbox {
public:
    Sandbox() : m_Log([](LogLevel, std::string_view) {}) {
        std::string folder = (std::filesystem::temp_directory_path() / "quenby-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        m_Folder = folder;
        m_World.emplace(0);
        WorldDisk().sync = false;
        Folders::OpenData(m_Folder + "/data");
        Settings::OverlayFile(QUENBY_SOURCE_DIR "/content/settings.json");
    }

    ~Sandbox() {
        m_World.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    /// Made on first use; the world stays for the whole run.
    static Sandbox& Get() {
        static Sandbox sandbox;
        return sandbox;
    }

    const std::string& Folder() const { return m_Folder; }
    /// Writes the input to a file of that name in the sandbox and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string path = m_Folder + "/" + std::string(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }

private:
    LogSink m_Log;
    std::string m_Folder;
    std::optional<World> m_World;
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The fuzzer cannot see inside the zip library, so most of its inputs would die at the first check. An input that
/// begins with 'Z' is instead lines of "name=bytes", made into a well-formed zip, and then lines of "@offset=byte"
/// that damage it; any other input is the zip file itself.
inline std::string ZipFrom(std::string_view input) {
    if (!input.starts_with('Z')) return std::string(input);
    std::vector<ZipEntry> entries;
    std::vector<std::pair<std::size_t, char>> damage;
    std::size_t start = 1;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == input.npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        if (line.starts_with('@')) {
            std::size_t offset = 0;
            for (const char digit : line.substr(1, equals - 1)) offset = offset * 10 + std::size_t(digit - '0') % 10;
            damage.emplace_back(offset, equals + 1 < line.size() ? line[equals + 1] : '\0');
        } else {
            entries.push_back({std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
        }
    }
    std::string zip;
    try {
        zip = MakeZip(entries);
    } catch (const Error&) {
        return std::string(input);
    }
    for (const auto& [offset, byte] : damage) zip[offset % zip.size()] = byte;
    return zip;
}

/// A reader may refuse its input only by raising an Error; anything else escapes and ends the run.
template <class F>
void Refusable(F&& read) {
    try {
        read();
    } catch (const Error&) {
    }
}

}  // namespace Quenby::Fuzz
