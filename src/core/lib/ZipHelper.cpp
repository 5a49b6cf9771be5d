#include "core/lib/ZipHelper.h"

#include <unordered_set>

#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "engine/base/Error.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Journal.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"

namespace Quenby::Q_SDK {
namespace {

/// A small archive can unpack to enough to fill the disk.
constexpr std::size_t kMostUnpackedBytes = 1024 * 1024 * 1024;
/// The disk takes names of 255 bytes at most, and a file is written as ".NAME.part" first.
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestFileName = kLongestName - std::string_view("..part").size();

/// An entry that the disk could not hold would fail only once the entries before it had been written.
bool FitsOnDisk(std::string_view path, bool isFolder) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        if (slash > kLongestName) return false;
    }
    return path.size() <= (isFolder ? kLongestName : kLongestFileName);
}

struct Outcome {
    bool ok = false;
    std::string message;
};

struct ZipJob {
    std::string folder;
    std::string zipPath;
    List<std::string> excludedFolders;
    DiskOptions disk;

    bool Run() const {
        ZipHelper::Logs("===开始异步压缩!");
        try {
            if (folder.empty()) Fail("===要压缩的文件夹不能为空！");
            if (!Files::IsFolder(folder)) Fail("===要压缩的文件夹不存在！");
            const std::string target = zipPath.empty() ? Files::FolderOf(Files::Join(folder, "")) + ".zip" : zipPath;
            std::vector<ZipEntry> entries;
            Collect(folder, "", entries);
            Files::Replace(target, MakeZip(entries), disk);
            return true;
        } catch (const std::exception& error) {
            ZipHelper::Logs(error.what());
            return false;
        }
    }

    void Collect(const std::string& path, const std::string& inner, std::vector<ZipEntry>& entries) const {
        for (const Files::Entry& entry : Files::ListFolder(path)) {
            if (Contains(entry.path, ".DS_Store") || entry.path == zipPath) continue;
            const std::string name = Files::Join(inner, entry.name);
            if (entry.isFolder) {
                if (!excludedFolders.Contains(entry.name)) Collect(entry.path, name, entries);
            } else if (Files::IsFile(entry.path)) {
                // The game goes on meanwhile, and may have removed it.
                if (auto bytes = Files::Read(entry.path)) entries.push_back({name, std::move(*bytes)});
            }
        }
    }
};

struct UnZipJob {
    std::string zipPath;
    std::string folder;
    std::string filter;
    DiskOptions disk;

    /// An entry to unpack, and where to.
    struct Item {
        std::size_t index;
        std::string path;
        bool isFolder;
    };

    /// Once it has begun to write it is not cancelled: half a restored save is worse than a late exit.
    Outcome Run() const {
        try {
            if (folder.empty()) Fail("There is no folder to unpack into");
            const ZipReader zip(zipPath);
            const std::vector<Item> items = Plan(zip);
            Files::MakeFolder(folder);
            for (const Item& item : items) {
                if (item.isFolder) {
                    Files::MakeFolder(item.path);
                } else {
                    Files::Replace(item.path, zip.Read(item.index), disk);
                }
            }
            return {.ok = true};
        } catch (const std::exception& error) {
            Log::e(fmt::format("===解压错误:{}", error.what()));
            return {.message = error.what()};
        }
    }

    /// Checks every path and every checksum, so that a bad archive changes nothing.
    std::vector<Item> Plan(const ZipReader& zip) const {
        std::vector<Item> items;
        std::unordered_set<std::string> seen;
        std::size_t unpackedBytes = 0;
        for (std::size_t index = 0; index < zip.Names().size(); ++index) {
            std::string name = zip.Names()[index];
            if (name == "./") continue;
            if (name.starts_with("./")) name.erase(0, 2);
            const bool isFolder = name.ends_with('/');
            if (!Files::IsInnerPath(name.substr(0, name.size() - isFolder))) {
                Fail("The entry \"{}\" would leave the folder", name);
            }
            if (!FitsOnDisk(name, isFolder)) Fail("The entry \"{}\" has a name too long for the disk", name);
            if (!IsWanted(name) || !seen.insert(name).second) continue;

            unpackedBytes += zip.Read(index).size();
            if (unpackedBytes > kMostUnpackedBytes) Fail("The archive is too large");
            // A file must not take the name of the platform's folder.
            if (Files::NameOf(name) == "Android") name = Files::Join(Files::FolderOf(name), "ZipAndroid");
            items.push_back({index, Files::Join(folder, name), isFolder});
        }
        RequireNoFileInTheWay(items);
        return items;
    }

    /// A file cannot also be a folder, given as one or holding another entry.
    static void RequireNoFileInTheWay(const std::vector<Item>& items) {
        std::unordered_set<std::string> folders;
        for (const Item& item : items) {
            std::string path = item.path;
            while (path.ends_with('/')) path.pop_back();
            if (item.isFolder) folders.insert(path);
            for (std::string folder = Files::FolderOf(path); folders.insert(folder).second;) {
                folder = Files::FolderOf(folder);
            }
        }
        for (const Item& item : items) {
            if (!item.isFolder && folders.contains(item.path)) {
                Fail("The entry \"{}\" is both a file and a folder", item.path);
            }
        }
    }

    bool IsWanted(std::string_view name) const {
        return Contains(name, filter) && !Contains(name, "__MACOSX") && !Contains(name, ".DS_Store") &&
               !Contains(name, ".zip");
    }
};

/// The filter of the last request, which UnZip goes on using.
struct Statics {
    std::string _filterFileName;
};

UnZipJob NewUnZipJob(std::string zipPath, std::string targetDir) {
    // The target may be the save folder, where a later rollback would undo part of the unpacking.
    Journal::Settle();
    return {std::move(zipPath), std::move(targetDir), PerWorld<Statics>()._filterFileName, WorldDisk()};
}

}  // namespace

void ZipHelper::AsyncUnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack,
                           std::string filterFileName) {
    PerWorld<Statics>()._filterFileName = std::move(filterFileName);
    Dispatcher::Compute<Outcome>(
        [job = NewUnZipJob(std::move(zipPath), std::move(targetDir))](const CancelFlag&) {
            Logs("===开始异步解压!");
            return job.Run();
        },
        Unowned([callBack](const Outcome& outcome) { callBack(outcome.ok, outcome.message); }));
}

void ZipHelper::UnZip(std::string zipPath, std::string targetDir, UnZipCallback callBack) {
    Logs("===开始主线程解压!");
    const Outcome outcome = NewUnZipJob(std::move(zipPath), std::move(targetDir)).Run();
    callBack(outcome.ok, outcome.message);
}

void ZipHelper::AsyncZip(std::string dirPath, std::string zipFilePath, Callback<bool> callBack,
                         List<std::string> excForder) {
    // The worker reads the files from the disk, where this frame's changes are not yet.
    Journal::Commit();
    const ZipJob job{std::move(dirPath), std::move(zipFilePath), std::move(excForder), WorldDisk()};
    Dispatcher::Compute<bool>([job](const CancelFlag&) { return job.Run(); }, Unowned(std::move(callBack)));
}

void ZipHelper::Logs(std::string_view message) { Log::w("ZipHelper", message); }

}  // namespace Quenby::Q_SDK
