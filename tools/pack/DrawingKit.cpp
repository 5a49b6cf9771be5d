/*
 * Runs drawing scripts in Python and keeps the SVG files that they write in the cache. The
 * constructor hashes the kit once; Run joins that hash with the script and its helper modules to
 * form the cache key, so the kit is not read again for each script.
 */
#include <algorithm>

#include "engine/io/Files.h"
#include "pack/Drawing.h"
#include "pack/Sources.h"

namespace Quenby::Pack {
namespace {

/// Part of every cache key; change it when a script's folder would hold something else.
constexpr const char* kRunnerVersion = "script 2";
constexpr const char* kHashSuffix = ".hash";

Words SvgFilesIn(const std::string& folder) {
    Words paths;
    for (const Files::Entry& entry : Files::ListFolder(folder)) {
        if (entry.name.ends_with(".svg")) paths.push_back(entry.path);
    }
    return paths;
}

/// Reports a traceback at the script's own innermost line, with its last words.
[[noreturn]] void RefuseScript(const Place& script, const std::string& output) {
    constexpr std::ptrdiff_t kLinesShown = 5;
    const std::string marker = Files::NameOf(*script.file) + "\", line ";
    const auto mention = output.rfind(marker);
    const int line = mention == std::string::npos ? 1 : std::atoi(output.c_str() + mention + marker.size());

    Words lines = Split(Trimmed(output), '\n');
    lines.erase(lines.begin(), lines.end() - std::min(kLinesShown, std::ssize(lines)));
    Refuse(script.AtLine(line), "the script failed:\n    {}", Joined(lines, "\n    "));
}

}  // namespace

DrawingKit::DrawingKit(std::string home) : m_Home(std::move(home)) {
    const std::string kit = Files::Join(m_Home, "kit");
    Words parts;
    for (const std::string& path : Files::IsFolder(kit) ? FilesBelow(kit) : Words()) {
        // Names go into the hash along with contents, so renaming a module changes it too. A
        // missing kit folder is no error here.
        if (path.ends_with(".py") && !path.starts_with("examples/")) {
            parts.insert(parts.end(), {path, ReadFile(Files::Join(kit, path))});
        }
    }
    m_Hash = HashOf(parts);
}

std::vector<SvgFile> DrawingKit::Run(const Place& script, Cache& cache) const {
    const std::string& file = *script.file;
    Words inputs = {kRunnerVersion, m_Hash, Files::NameOf(file), ReadFile(file)};
    for (const Files::Entry& sibling : Files::ListFolder(Files::FolderOf(file))) {
        // Modules beside the script whose names begin with an underscore count as its helpers.
        if (sibling.name.starts_with('_') && sibling.name.ends_with(".py")) {
            inputs.insert(inputs.end(), {sibling.name, ReadFile(sibling.path)});
        }
    }

    const std::string folder = cache.Obtain(inputs, [&](const std::string& out) {
        // A fixed hash seed keeps Python's set order the same from run to run, and -B keeps
        // bytecode files out of the source folders.
        const ProgramResult result =
            RunProgram({"env", "PYTHONPATH=" + m_Home, "PYTHONHASHSEED=0", "python3", "-B", "-m", "kit", file, out});
        if (!result.succeeded) RefuseScript(script, result.output);
        // The hash files end in ".svg.hash", so SvgFilesIn does not list them.
        for (const std::string& path : SvgFilesIn(out)) Files::Write(path + kHashSuffix, HashOf({ReadFile(path)}));
    });

    std::vector<SvgFile> drawings;
    for (const std::string& path : SvgFilesIn(folder)) drawings.push_back({path, ReadFile(path + kHashSuffix)});
    return drawings;
}

}  // namespace Quenby::Pack
