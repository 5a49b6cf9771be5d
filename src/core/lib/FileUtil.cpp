#include "core/lib/FileUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace Quenby::Core {
namespace {

std::string InPersistent(const std::string& name) { return Files::Join(Folders::Persistent(), name); }
std::string InProject(const std::string& name) { return Files::Join(Files::WorkingFolder(), name); }

}  // namespace

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.erase(0, kMark.size());
    return text;
}

bool FileUtil::WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg) {
    excMsg.clear();
    try {
        if (Files::FolderOf(filePath).empty()) Fail("Cannot write {}: the path names no folder", filePath);
        Files::Replace(filePath, text, WorldDisk());
        return true;
    } catch (const Error& error) {
        excMsg = error.what();
        LogWarning("{}", excMsg);
        return false;
    }
}

bool FileUtil::WriteFileByPath(const std::string& filePath, std::string_view text) {
    std::string message;
    return WriteFileByPath(filePath, text, message);
}

bool FileUtil::WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text) {
    return WriteFileByPath(filePath + fileName, text);
}

bool FileUtil::WriteFile(const std::string& fileName, std::string_view text) {
    return WriteFileByPath(InPersistent(fileName), text);
}

void FileUtil::WriteFileInProject(const std::string& fielName, std::string_view text) {
    WriteFileByPath(InProject(fielName), text);
}

bool FileUtil::WriteFileToByte(const std::string& filePath, std::string_view data) {
    return WriteFileByPath(filePath, data);
}

std::string FileUtil::ReadFileByPath(const std::string& filePath) {
    try {
        return WithoutByteOrderMark(Files::Read(filePath).value_or(""));
    } catch (const Error& error) {
        LogWarning("{}", error.what());
        return {};
    }
}

std::string FileUtil::ReadFile(const std::string& fileName) { return ReadFileByPath(InPersistent(fileName)); }
std::string FileUtil::ReadFileInProject(const std::string& fielName) { return ReadFileByPath(InProject(fielName)); }

std::optional<std::string> FileUtil::ReadFileByPathToByte(const std::string& filePath) {
    try {
        return Files::Read(filePath);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void FileUtil::DeleteFileByPath(const std::string& path) {
    try {
        Files::Remove(path, WorldDisk());
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

void FileUtil::DeleteFile(const std::string& fileName) { DeleteFileByPath(InPersistent(fileName)); }

void FileUtil::DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot) {
    if (!Files::IsFolder(directoryPath)) return;
    if (isDeleteRoot) {
        Files::RemoveFolder(directoryPath);
    } else {
        DeleteAllFile(directoryPath, true);
    }
}

void FileUtil::DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory) {
    if (Files::IsFolder(directoryPath)) DeleteAllFile(directoryPath, isDeleteChildDirectory);
}

void FileUtil::DeleteAllFile(const std::string& dir, bool deleteDir) {
    const std::vector<Files::Entry> entries = Files::ListFolder(dir);
    for (const Files::Entry& entry : entries) {
        if (!entry.isFolder) Files::Remove(entry.path, WorldDisk());
    }
    if (!deleteDir) return;
    for (const Files::Entry& entry : entries) {
        const bool isSpared = entry.name == "res" && Files::NameOf(Files::FolderOf(entry.path)) == "Android";
        if (!entry.isFolder || isSpared) continue;
        DeleteAllFile(entry.path, true);
        // A folder on the way to a spared one stays too.
        if (Files::ListFolder(entry.path).empty()) Files::RemoveFolder(entry.path);
    }
}

void FileUtil::CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder) {
    if (!Files::IsFolder(sourcePath)) return;
    const std::vector<Files::Entry> entries = Files::ListFolder(sourcePath);
    Files::MakeFolder(destPath);
    for (const Files::Entry& entry : entries) {
        const std::string target = Files::Join(destPath, entry.name);
        if (!entry.isFolder) {
            CopyFile(entry.path, target, true);
        } else if (copyChildFolder && entry.path != destPath) {
            CopyFolder(entry.path, target, true);
        }
    }
}

void FileUtil::CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
    Files::MakeFolder(Files::FolderOf(destFileName));
    if (!Files::IsFile(sourceFileName)) return;
    if (!overwrite && Files::IsFile(destFileName)) Fail("Cannot copy to {}: it exists already", destFileName);
    if (const auto bytes = Files::Read(sourceFileName)) Files::Replace(destFileName, *bytes, WorldDisk());
}

void FileUtil::CopyDir(const std::string& srcPath, const std::string& aimPath) {
    try {
        Files::MakeFolder(aimPath);
        if (!Files::IsFolder(srcPath)) Fail("There is no folder {}", srcPath);
        CopyFolder(srcPath, aimPath);
    } catch (const Error&) {
        LogInfo("无法复制!");
    }
}

}  // namespace Quenby::Core
