/*
 * Fills the developer panel's root page with play times, the log viewer and backups, and runs the
 * two pop-ups that make and restore backups. Init registers functions that the panel calls later,
 * when it draws a label or a button is pressed. Both pop-ups open through OpenPop and close by
 * leaving Authentication_Flow. Pop_ArchivList builds one Pop_ArchivListItem per backup, and each
 * item works on the full path it was given.
 */
#include "dev/panel/DevBase_Main.h"

#include "core/lib/EngineExtensions.h"
#include "core/lib/Tools.h"
#include "core/save/ArchiveUtil.h"
#include "core/save/KvData.h"
#include "dev/panel/DevelopeManager.h"
#include "dev/panel/LogViewer.h"
#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/UIRoot.h"
#include "online/auth/Authentication_Flow.h"

namespace Quenby {
namespace {

std::string TotalPlayTime() { return _ToDayHourMin(Tools::GameTotalTime()); }

void OpenPop(std::string_view path) {
    // Without the permission nothing opens, and the panel stays as it is.
    if (!ArchiveUtil::CheckPermissions()) return;
    Authentication_Flow::AddChild(LoadBuiltin<Template>(path)->Instantiate());
    // The panel is drawn over everything, and would keep the pointer from the pop-up.
    Develope::DevelopeManager::Instance().Close();
}

}  // namespace

void DevBase_Main::Init() {
    AddLabel("总游戏时长", [] { return "总游戏时长:" + TotalPlayTime(); });
    // Whole seconds, cut off and not rounded: 75.9 shows as 75.
    AddLabel("本次游戏时长", [] { return fmt::format("本次游戏时长:{}秒", static_cast<int>(Time::RealNow())); });
    AddDelegateButton(std::string("打开") + LogViewer::kName, [] {
        LogViewer::Find()->Show();
        Develope::DevelopeManager::Instance().Close();
    });
    AddDelegateButton("备份存档", &Pop_ArchivName::Open);
    AddDelegateButton("恢复存档", &Pop_ArchivList::Open);
}

void Pop_ArchivName::Describe(Class<Pop_ArchivName, Component>& c) {
    c.Field("m_EnterName", &Pop_ArchivName::m_EnterName)
        .Field("m_Message", &Pop_ArchivName::m_Message)
        .Method("Btn_Save", &Pop_ArchivName::Btn_Save)
        .Method("Btn_QuickName1", &Pop_ArchivName::Btn_QuickName1)
        .Method("Btn_Close", &Pop_ArchivName::Btn_Close);
}

void Pop_ArchivName::Open() { OpenPop("Prefab/Pop_ArchivName"); }

void Pop_ArchivName::Btn_Save() {
    // A refused name is told at once; a zip that fails, after the pop-up has gone.
    const auto tell = [label = m_Message](const std::string& why) {
        // The function holds the label itself and does not reach it through the pop-up, which may
        // be gone by then. Once the label is gone too, the message floats over the game, if there
        // is a UIRoot.
        if (label) {
            label->SetText(why);
        } else if (UIRoot::Existing()) {
            UIRoot::Instance().ShowFloatingText(why);
        }
    };
    if (ArchiveUtil::BakArchiv(m_EnterName->GetText(), Unowned(tell))) Btn_Close();
}

// Only fills the field; the backup waits for Btn_Save.
void Pop_ArchivName::Btn_QuickName1() { m_EnterName->SetText("总游戏时长_" + TotalPlayTime()); }

void Pop_ArchivName::Btn_Close() { Authentication_Flow::RmoveChild(GetObject()); }

void Pop_ArchivList::Describe(Class<Pop_ArchivList, Component>& c) {
    c.Field("m_CellObj", &Pop_ArchivList::m_CellObj)
        .Field("m_Content", &Pop_ArchivList::m_Content)
        .Field("m_Message", &Pop_ArchivList::m_Message)
        .Method("Btn_Close", &Pop_ArchivList::Btn_Close);
}

void Pop_ArchivList::Open() { OpenPop("Prefab/Pop_ArchivList"); }

void Pop_ArchivList::Awake() {
    // No list counts as an empty one, so the pop-up opens without rows.
    for (const std::string& entry : ArchiveUtil::GetArchivList().value_or(List<std::string>())) {
        if (entry.empty()) continue;
        // m_CellObj is the pattern: the copies are switched on, and the pattern is left as it was.
        Object& row = Clone(*m_CellObj, m_Content.Get());
        row.SetActive(true);
        row.Get<Pop_ArchivListItem>()->SetData(entry);
    }
}

void Pop_ArchivList::Btn_Close() { Authentication_Flow::RmoveChild(GetObject()); }

void Pop_ArchivList::ShowMessage(const std::string& message) { m_Message->SetText(message); }

void Pop_ArchivListItem::Describe(Class<Pop_ArchivListItem, Component>& c) {
    c.Field("m_ArchivName", &Pop_ArchivListItem::m_ArchivName)
        .Method("Btn_DelArchiv", &Pop_ArchivListItem::Btn_DelArchiv)
        .Method("Btn_RecoveryArchiv", &Pop_ArchivListItem::Btn_RecoveryArchiv);
}

void Pop_ArchivListItem::SetData(const std::string& path) {
    // The whole path is kept for deleting and restoring; the label shows too little for either.
    fullPath = path;
    const std::string file = Files::NameOf(path);
    // Only the last extension goes: "a.1.zip" shows as "a.1". A name without a dot stays whole,
    // because rfind then gives npos.
    m_ArchivName->SetText(file.substr(0, file.rfind('.')));
}

void Pop_ArchivListItem::Btn_DelArchiv() {
    ArchiveUtil::DelArchiv(fullPath);
    GetObject().Destroy();
}

void Pop_ArchivListItem::Btn_RecoveryArchiv() {
    // The mode is NotSave before the restore begins, so that current values are not written over
    // the restored files. The former mode is kept in `saving`, for the case that the game goes on.
    const KvDataSaveType saving = std::exchange(KvDataConfig::saveType(), KvDataSaveType::NotSave);
    const auto carryOn = [saving, list = GetObject().GetInParent<Pop_ArchivList>()](const std::string& why) {
        // The mode comes back first, whether or not the list is still there to show the reason.
        KvDataConfig::saveType() = saving;
        if (list) list->ShowMessage(why);
    };
    ArchiveUtil::RecoverArchiv(fullPath, Unowned(carryOn));
}

}  // namespace Quenby
