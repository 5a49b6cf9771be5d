#include "core/save/ArchiveUtil.h"

#include <functional>
#include <unordered_set>

#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "core/lib/ZipHelper.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"
#include "host/Host.h"

namespace Quenby {
namespace {

using Q_SDK::Tools;
using Q_SDK::ZipHelper;

constexpr std::string_view javaClass = "com.quenby.archive.UserFile";
constexpr const char* kBackupFolder = "zip";

struct Statics {
    bool isHostReady = false;
};

/// Runs `call` on the host, whose backup service is started on first use. False, with an error logged, when it fails.
template <class Call>
bool AskHost(Call call) {
    const auto guarded = [](auto step) {
        try {
            step(Host::Current());
            return true;
        } catch (const Error& error) {
            Log::e(fmt::format("{}{}", javaClass, error.what()));
            return false;
        }
    };
    if (!std::exchange(PerWorld<Statics>().isHostReady, true)) {
        Log::i(fmt::format("==={}init", javaClass));
        guarded([](Host& host) { host.InitBackups(); });
    }
    return guarded(call);
}

/// After a restore the folder holds only what the backup holds (and the backups being made), so that the game resumes
/// from it and not from files written since. The backup has been unpacked whole by then.
void RemoveWhatTheBackupLacks(const std::string& zipPath) {
    std::unordered_set<std::string> held;
    const ZipReader zip(zipPath);
    for (std::string name : zip.Names()) {
        if (name.starts_with("./")) name.erase(0, 2);
        // As unpacking names it.
        if (Files::NameOf(name) == "Android") name = Files::Join(Files::FolderOf(name), "ZipAndroid");
        held.insert(Files::Join(Folders::Persistent(), name));
    }
    const std::function<void(const std::string&)> walk = [&](const std::string& folder) {
        for (const Files::Entry& entry : Files::ListFolder(folder)) {
            if (entry.isFolder) {
                if (folder != Folders::Persistent() || entry.name != kBackupFolder) walk(entry.path);
            } else if (!held.contains(entry.path)) {
                Files::Remove(entry.path, WorldDisk());
            }
        }
    };
    walk(Folders::Persistent());
}

}  // namespace

bool ArchiveUtil::CheckPermissions() {
    if (!Host::IsPresent()) return true;
    bool isGranted = false;
    AskHost([&](Host& host) { isGranted = host.CheckBackupPermissions(); });
    return isGranted;
}

bool ArchiveUtil::BakArchiv(std::string saveName, Failure failed) {
    if (!Host::IsPresent()) return false;
    Log::i("===CallStatic->BakArchiv");
    if (!CheckPermissions()) return false;

    const auto fail = [failed](const std::string& why) {
        Log::e(why);
        failed(why);
    };
    if (saveName.empty())
        saveName = Tools::GetDateTime(Tools::GetNowTimeStamp(), false).ToString("yyyy-MM-dd-HH-mm-ss");
    // The host's list is joined by commas.
    if (!Files::IsPlainName(saveName) || Contains(saveName, ",")) {
        fail(fmt::format("\"{}\" cannot name a backup: leave out \"/\", \"\\\" and \",\"", saveName));
        return false;
    }
    const std::string zipPath = fmt::format("{}/{}/{}.zip", Folders::Persistent(), kBackupFolder, saveName);
    const auto handOver = [zipPath, fail](bool ok) {
        if (!ok) return fail(fmt::format("The backup {} could not be made", Files::NameOf(zipPath)));
        AskHost([&](Host& host) { host.BakArchiv(zipPath); });
    };
    // Logs and caches lie outside the persistent folder, so the earlier backups are all there is to leave out.
    ZipHelper::AsyncZip(Folders::Persistent(), zipPath, Unowned(handOver), {kBackupFolder});
    return true;
}

std::optional<List<std::string>> ArchiveUtil::GetArchivList() {
    if (!Host::IsPresent()) return List<std::string>{"1", "2", "3"};
    Log::i("===CallStatic->GetArchivList");
    std::string list;
    if (CheckPermissions()) AskHost([&](Host& host) { list = host.GetArchivList(); });
    if (list.empty()) return std::nullopt;
    return Split(list, ",");
}

void ArchiveUtil::DelArchiv(const std::string& filePath) {
    if (!Host::IsPresent()) return;
    Log::i("===CallStatic->DelArchiv");
    AskHost([&](Host& host) { host.DelArchiv(filePath); });
}

void ArchiveUtil::RecoverArchiv(const std::string& filePath, Failure failed) {
    if (!Host::IsPresent()) return;
    Log::i("===CallStatic->RecoverArchiv");
    const auto finish = [failed, filePath](bool ok, const std::string&) {
        if (ok) {
            RunGuarded(nullptr, [&] { RemoveWhatTheBackupLacks(filePath); });
            // What is kept of earlier saves belongs to the files that the backup replaced.
            Generations::Forget();
            return Tools::ExitGame();
        }
        Log::e("存档解压失败!");
        failed("存档解压失败! The backup is damaged or missing; nothing was changed.");
    };
    if (!AskHost([&](Host& host) { host.RecoverArchiv(filePath); })) return finish(false, {});
    ZipHelper::AsyncUnZip(filePath, Folders::Persistent(), Unowned(finish));
}

}  // namespace Quenby
