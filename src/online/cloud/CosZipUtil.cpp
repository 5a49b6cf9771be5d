#include "online/cloud/CosZipUtil.h"

#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/lib/ZipHelper.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/io/Journal.h"
#include "engine/io/Json.h"
#include "online/UserData.h"
#include "online/cloud/CosMgr.h"
#include "online/cloud/CosToken.h"
#include "online/cloud/CosTransfer.h"

namespace Quenby {
namespace {

using Core::FileUtil;
using Q_SDK::ZipHelper;

void Note(std::string_view message) { Log::i("==[CosZipUtil]:" + std::string(message)); }

std::string Stage() { return Files::Join(CosConst::downlocalDir(), "temp"); }
/// Where the live save waits while the new one goes in.
std::string Aside() { return Files::Join(CosConst::path(), "aside"); }
/// Says, while it exists, what a swap has moved: the point of no return is its removal.
std::string Manifest() { return Files::Join(CosConst::path(), "restore.json"); }

std::string SaveFolder() { return Files::Join(Folders::Persistent(), "quenby"); }

void RemoveAny(const std::string& path) {
    if (Files::IsFolder(path)) return Files::RemoveFolder(path);
    Files::Remove(path, WorldDisk());
}

bool Exists(const std::string& path) { return Files::IsFile(path) || Files::IsFolder(path); }

/// One live file or folder that a swap replaces: it goes aside under its number, and the staged one, if any, takes
/// its place.
struct Move {
    std::string live;
    std::string staged;
    bool had = false;
};

std::vector<Move> ReadManifest() {
    std::vector<Move> moves;
    const Value manifest = ParseJson(Files::Read(Manifest()).value_or("[]"));
    for (const Value& move : manifest.AsArray()) {
        moves.push_back(
            {.live = move["live"].AsString(), .staged = move["staged"].AsString(), .had = move["had"].AsBool()});
    }
    return moves;
}

std::string AsideOf(std::size_t index) { return Files::Join(Aside(), std::to_string(index)); }

/// Undoes the moves, last first: each live thing that went aside comes back, and whatever came in its place goes.
void RollBack(const std::vector<Move>& moves) {
    for (std::size_t i = moves.size(); i-- > 0;) {
        const Move& move = moves[i];
        const std::string aside = AsideOf(i);
        if (move.had && !Exists(aside)) continue;
        RemoveAny(move.live);
        if (move.had) Files::Rename(aside, move.live, WorldDisk());
    }
    Files::Remove(Manifest(), WorldDisk());
}

/// What the stage puts in place: the save's folders, and the top-level files of the persistent folder. The user
/// record travels as an object of its own, so the local one stays.
std::vector<Move> PlanSwap(const std::string& stage) {
    if (!Files::IsFolder(Files::Join(stage, "data"))) Fail("The download holds no save");
    std::vector<Move> moves;
    for (const char* folder : {"data", "db"}) {
        const std::string staged = Files::Join(stage, folder);
        if (Files::IsFolder(staged)) moves.push_back({.live = Files::Join(SaveFolder(), folder), .staged = staged});
    }
    for (const Files::Entry& entry : Files::ListFolder(stage)) {
        if (!entry.isFolder && entry.name != Files::NameOf(UserData::FilePath())) {
            moves.push_back({.live = Files::Join(Folders::Persistent(), entry.name), .staged = entry.path});
        }
    }
    // The persistent folder's own files that the download lacks go too, and so do the local backups.
    for (const Files::Entry& entry : Files::ListFolder(Folders::Persistent())) {
        const bool replaced = std::ranges::any_of(moves, [&](const Move& move) { return move.live == entry.path; });
        if (!entry.isFolder && !replaced) moves.push_back({.live = entry.path});
    }
    moves.push_back({.live = Files::Join(Folders::Persistent(), "Backup")});
    for (Move& move : moves) move.had = Exists(move.live);
    return moves;
}

void Swap(const std::string& stage) {
    std::vector<Move> moves = PlanSwap(stage);
    // The archives' pending changes reach the disk first, so that none lands on the new save.
    Journal::Settle();
    // What is kept of earlier saves belongs to the save being replaced.
    Generations::Forget();
    Files::RemoveFolder(Aside());
    Files::MakeFolder(Aside());
    Files::MakeFolder(SaveFolder());
    Value manifest = Value::Array{};
    for (const Move& move : moves) {
        Value entry;
        entry.Set("live", move.live);
        entry.Set("staged", move.staged);
        entry.Set("had", move.had);
        manifest.Append(std::move(entry));
    }
    Files::Replace(Manifest(), WriteJson(manifest), WorldDisk());
    try {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (moves[i].had) Files::Rename(moves[i].live, AsideOf(i), WorldDisk());
            if (!moves[i].staged.empty()) Files::Rename(moves[i].staged, moves[i].live, WorldDisk());
        }
        Files::MakeFolder(Files::Join(Folders::Persistent(), "Backup"));
        Files::Sync(SaveFolder(), WorldDisk());
        Files::Sync(Folders::Persistent(), WorldDisk());
    } catch (const Error&) {
        RollBack(moves);
        throw;
    }
    Files::Remove(Manifest(), WorldDisk());
    Files::RemoveFolder(Aside());
    Files::RemoveFolder(stage);
}

}  // namespace

void CosZipUtil::Recover() {
    if (!Folders::HasData()) return;
    try {
        if (Files::IsFile(Manifest())) {
            LogWarning("A cloud save was being put in place when the game ended; the earlier save is put back");
            RollBack(ReadManifest());
        }
        Files::RemoveFolder(Aside());
        Files::RemoveFolder(Stage());
    } catch (const std::exception& error) {
        LogError("The earlier save could not be put back from {}: {}", Aside(), error.what());
    }
}

void CosZipUtil::ZipData(Callback<bool> action, bool isLog) {
    const CosMgr& cos = CosMgr::Instance();
    if (!cos.isInit) return;
    const std::string folder = isLog ? CosConst::putlogPath() : CosConst::putdataPath();
    const std::string wait = Files::Join(folder, "waitzipfolder");
    const std::string zipPath = Files::Join(folder, isLog ? CosConst::putlogFileName : CosConst::putdataFileName);
    // The copy is taken from the disk, where this frame's changes are not yet.
    Journal::Commit();
    try {
        Files::RemoveFolder(wait);
        Files::MakeFolder(wait);
        if (isLog) {
            FileUtil::CopyFolder(Files::Join(cos.cosArgsConfig.dataPath, "CrashLog"), wait, true);
            const std::string crashes = Files::Join(Files::Join(Folders::Data(), "logs"), "crash.log");
            if (Files::IsFile(crashes)) FileUtil::CopyFile(crashes, Files::Join(wait, "crash.log"), true);
        } else {
            FileUtil::CopyFolder(cos.cosArgsConfig.dataPath, wait, cos.cosArgsConfig.dataPath != Folders::Persistent());
        }
        FileUtil::CopyFolder(Folders::Persistent(), wait, false);
    } catch (const Error& error) {
        Note(fmt::format("== 压缩失败 {}", error.what()));
        Files::RemoveFolder(wait);
        return action(false);
    }
    const auto zipped = [action, wait, zipPath](bool ok) {
        Files::RemoveFolder(wait);
        if (!ok) {
            Note("== 压缩失败");
            return action(false);
        }
        Note("== 压缩成功");
        const std::size_t size = Files::Read(zipPath).value_or("").size();
        if (size > static_cast<std::size_t>(kLargestZip)) {
            Note(fmt::format("== the zip has {} bytes, more than {}", size, kLargestZip));
            return action(false);
        }
        TestZipFile(zipPath, action);
    };
    ZipHelper::AsyncZip(wait, zipPath, Unowned(zipped));
}

void CosZipUtil::TestZipFile(const std::string& zipPath, Callback<bool> action) {
    Note("== 开始测试解压");
    const std::string test = Files::Join(CosConst::path(), "testzip");
    Files::RemoveFolder(test);
    const auto tested = [action, zipPath, test](bool ok, const std::string&) {
        Files::RemoveFolder(test);
        if (ok) Note("==测试解压完成!:" + zipPath);
        action(ok);
    };
    ZipHelper::AsyncUnZip(zipPath, test, Unowned(tested));
}

void CosZipUtil::UnZipData(Callback<bool> action, bool moveData) {
    const std::string zipPath = Files::Join(CosConst::downlocalDir(), CosConst::localFileName);
    // Whatever an earlier attempt left there must not mix in.
    Files::RemoveFolder(Stage());
    const auto unzipped = [action, zipPath, moveData](bool ok, const std::string& error) {
        if (!ok) {
            CosAnalytics::CosExc("UnZipData", error);
            Files::RemoveFolder(Stage());
            return action(false);
        }
        Note("==解压完成!:" + zipPath);
        if (!moveData) return action(true);
        try {
            Swap(Stage());
        } catch (const Error& error) {
            Note(fmt::format("the cloud save is not put in place, and the earlier one stays: {}", error.what()));
            Files::RemoveFolder(Stage());
            return action(false);
        }
        action(true);
    };
    ZipHelper::AsyncUnZip(zipPath, Stage(), Unowned(unzipped));
}

}  // namespace Quenby
