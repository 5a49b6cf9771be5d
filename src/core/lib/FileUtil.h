#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quenby::Core {

/// Whole files by path, or by name in the persistent data folder. A file is replaced whole or not at all. Reading,
/// writing and deleting a file log their failures and answer neutrally; copying and the folder operations raise an
/// Error. Main thread only.
class FileUtil {
public:
    static bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string& excMsg);
    static bool WriteFileByPath(const std::string& filePath, std::string_view text);
    /// The two parts are joined without a separator.
    static bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text);
    static bool WriteFile(const std::string& fileName, std::string_view text);
    static void WriteFileInProject(const std::string& fielName, std::string_view text);
    static bool WriteFileToByte(const std::string& filePath, std::string_view data);

    /// Without its byte-order mark; empty when the file is missing or unreadable.
    static std::string ReadFileByPath(const std::string& filePath);
    static std::string ReadFile(const std::string& fileName);
    static std::string ReadFileInProject(const std::string& fielName);
    static std::optional<std::string> ReadFileByPathToByte(const std::string& filePath);

    static void DeleteFileByPath(const std::string& path);
    static void DeleteFile(const std::string& fileName);
    static void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot = false);
    static void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory = true);
    /// Empties `dir`, but spares a folder "res" in a folder "Android": downloaded content lives there.
    static void DeleteAllFile(const std::string& dir, bool deleteDir = true);

    static void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder = true);
    static void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);
    /// Like CopyFolder, but a failure is only logged.
    static void CopyDir(const std::string& srcPath, const std::string& aimPath);
};

std::string WithoutByteOrderMark(std::string text);

}  // namespace Quenby::Core

namespace Quenby::Q_SDK {
using FileUtil = Core::FileUtil;
}
