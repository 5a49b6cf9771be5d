/*
 * Lists what the current chapter can give and hands the picked entry to Window_Main. Each window's
 * Open first runs GiveWindow::Open, which hides the rows of the last opening, then calls ShowRow
 * once per entry and fills in the row's name or ID and its callback. A click passes that text
 * through OnClickAction to Btn_GetItem or Btn_GetClue.
 */
#include "dev/menu/GiveWindows.h"

#include "core/assets/AssetBundleManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/MissionManager.h"
#include "game/hud/Window_Main.h"
#include "game/ui/WindowManager.h"

namespace Quenby {

void DebugGetBagItem::Describe(Class<DebugGetBagItem, Component>& c) {
    c.Field("m_Icon", &DebugGetBagItem::m_Icon)
        .Field("m_Text", &DebugGetBagItem::m_Text)
        .Method("Btn_OnClick", &DebugGetBagItem::Btn_OnClick)
        .Method("Btn_Onclick2", &DebugGetBagItem::Btn_Onclick2);
}

void GiveWindow::Open() {
    WindowBase::Open();
    for (const auto& row : listItems) row->GetObject().SetActive(false);
    // Rows below this index are in use; zero makes ShowRow start again from the first kept row.
    m_RowsShown = 0;
}

DebugGetBagItem& GiveWindow::ShowRow(DebugGetBagItem& pattern, const std::string& picture, const std::string& text) {
    // With three rows kept, the first three calls use them again and the fourth makes a copy.
    if (m_RowsShown == listItems.Count()) {
        listItems.push_back(Clone(pattern.GetObject(), m_Content.Get()).Get<DebugGetBagItem>());
    }
    // A row used again still holds its former name, ID and callback, so the caller has to set
    // those it needs.
    DebugGetBagItem& row = *listItems[m_RowsShown++];
    row.GetObject().SetActive(true);
    row.m_Icon->SetSprite(
        AssetBundleManager::LoadAsset<Sprite>(MissionManager::LoadNowChapterAsset("textures"), picture));
    row.m_Text->SetText(text);
    return row;
}

Ref<Window_GetBagItem> Window_GetBagItem::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_GetBagItem>(WindowName::Window_GetBagItem);
}

void Window_GetBagItem::Open() {
    GiveWindow::Open();
    options.clear();
    // For chapter 1 the mark is "M1_"; the underscore keeps out names with "M12_".
    const std::string chapterMark = fmt::format("M{}_", DataMgr::NowChapter());
    for (const Config_BagInfo& item : GameDataManager::GetState().m_ConfigBagData->bagItem) {
        if (item.Name.find(chapterMark) == std::string::npos) continue;
        options.push_back(item.Name);
        // A title equal to the name counts as no translation, and Dis is shown instead. The name
        // is added in both cases.
        const std::string title = LanguageManager::GetText(item.Name);
        DebugGetBagItem& row =
            ShowRow(*m_item, item.PicName, (title == item.Name ? item.Dis : title) + " " + item.Name);
        row.m_ItemName = item.Name;
        row.OnClickAction = {this, &Window_GetBagItem::Btn_GetItem};
    }
}

void Window_GetBagItem::Btn_GetItem(const std::string& name) { Window_Main::GetWindow()->GetItemId(name, true, true); }

Ref<Window_GetClue> Window_GetClue::OpenWindow() {
    return WindowManager::Instance().OpenWindow<Window_GetClue>(WindowName::Window_GetClue);
}

void Window_GetClue::Open() {
    GiveWindow::Open();
    const List<ClueInfo*> clues = GameDataManager::GetCurrentAllClue();
    LogInfo("线索有多长 {}", clues.Count());
    for (const ClueInfo* clue : clues) {
        DebugGetBagItem& row = ShowRow(*m_Clue, clue->PicName, LanguageManager::GetText(clue->ID));
        // Only the ID is set, so the row's button has to call Btn_Onclick2; Btn_OnClick would pass
        // m_ItemName.
        row.m_ItemID = clue->ID;
        row.OnClickAction = {this, &Window_GetClue::Btn_GetClue};
        LogInfo("跑了几次 ");
    }
}

void Window_GetClue::Btn_GetClue(const std::string& id) { Window_Main::GetWindow()->GetPhoneClue(id, true, true); }

}  // namespace Quenby
