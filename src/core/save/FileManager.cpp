#include "core/save/FileManager.h"

#include <set>

#include "core/lib/FileUtil.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Journal.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

/// The archives that opened empty although their files hold something.
struct Unreadable {
    std::set<std::string> names;
};

std::string PathOf(const std::string& fileName) {
    if (!Files::IsPlainName(fileName)) Fail("\"{}\" cannot name an archive", fileName);
    return Files::Join(FileManager::savePath(), fileName);
}

/// The path of an archive that is about to change. What could not be read may still be mended by hand, so the change
/// does not go ahead until a copy is safe.
std::string PathToChange(const std::string& fileName) {
    std::string path = PathOf(fileName);
    std::set<std::string>& unreadable = PerWorld<Unreadable>().names;
    if (unreadable.contains(fileName) && Files::IsFile(path)) {
        LogWarning("The archive {} could not be read. A copy is kept as {}", fileName, Folders::KeepDamaged(path));
    }
    unreadable.erase(fileName);
    return path;
}

}  // namespace

void FileManager::Init() {
    Files::MakeFolder(savePath());
    Files::MakeFolder(dbPath());
}

std::string FileManager::savePath() { return Files::Join(Folders::Persistent(), "quenby/data"); }
std::string FileManager::dbPath() { return Files::Join(Folders::Persistent(), "quenby/db"); }

bool FileManager::SaveJson(const std::string& fileName, const std::string& json, bool isBase64) {
    try {
        Journal::Replace(PathToChange(fileName), isBase64 ? Crypto::ToBase64(json) : json);
        return true;
    } catch (const Error& error) {
        LogWarning("{}", error.what());
        return false;
    }
}

std::string FileManager::ReadFile(const std::string& fileName) {
    try {
        std::string text = Core::WithoutByteOrderMark(Journal::Read(PathOf(fileName)).value_or(""));
        const bool isPlain = text.starts_with('{') || text.starts_with('[');
        return isPlain ? text : Crypto::FromBase64(text);
    } catch (const Error& error) {
        LogWarning("{}: {}", fileName, error.what());
        MarkUnreadable(fileName);
        return {};
    }
}

void FileManager::DeleteFile(const std::string& fileName) {
    try {
        Journal::Remove(PathToChange(fileName));
    } catch (const Error& error) {
        LogError("{}", error.what());
    }
}

void FileManager::MarkUnreadable(const std::string& fileName) { PerWorld<Unreadable>().names.insert(fileName); }

}  // namespace Quenby
