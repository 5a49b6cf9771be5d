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

/// A reader may refuse its input only by raising an Error; anything else escapes and ends the run.
template <class F>
void Refusable(F&& read) {
    try {
        read();
    } catch (const Error&) {
    }
}

}  // namespace Quenby::Fuzz
