#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/List.h"

namespace Quenby::Q_SDK {

/// Packs a folder into a zip file, and unpacks one into a folder. Any number of jobs may run at once; each reports
/// only through its callback, on the main thread.
class ZipHelper {
public:
    /// Whether it worked, and the error text when it did not.
    using UnZipCallback = Callback<bool, const std::string&>;

    /// Replaces existing files. With a filter, only entries whose path contains it are unpacked. An archive that is
    /// damaged, or has a path that would leave `targetDir`, fails before anything is written.
    static void AsyncUnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack,
                           std::string filterFileName = {});
    /// The same at once, on the main thread.
    static void UnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack);
    /// Leaves out folders named in `excForder`, at any depth. An empty `zipFilePath` means `dirPath` + ".zip".
    /// After a failure, whatever stood at `zipFilePath` is unchanged.
    static void AsyncZip(std::string dirPath, std::string zipFilePath, Callback<bool> callBack,
                         List<std::string> excForder = {});

    static void Logs(std::string_view message);
};

}  // namespace Quenby::Q_SDK
