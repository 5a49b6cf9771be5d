/*
 * Room changes go through a stack whose last entry is on top. Opening by name takes the rooms off
 * the stack into closeList, and OpenPanel closes them just before it opens the new one. Closing a
 * single room passes through CloseNow, which remembers its name for OpenPreviousPanel.
 */
#include "game/scene/PanelMgr.h"

#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

bool IsMainPanel(const PanelBase& room) { return room.Name() == "MainPanel"; }

void CloseEach(const List<Ref<PanelBase>>& rooms) {
    for (const Ref<PanelBase>& room : rooms) {
        if (room) room->Close();
    }
}

}  // namespace

List<Ref<PanelBase>> PanelMgr::TakeRoomsOffStack() {
    List<Ref<PanelBase>> taken;
    // Walks from the end, so RemoveAt shifts no entry still to be visited. A stack of MainPanel,
    // A, B yields B, A and keeps MainPanel.
    for (int i = m_PanelStacks.Count() - 1; i >= 0; --i) {
        if (m_PanelStacks[i] && IsMainPanel(*m_PanelStacks[i])) continue;
        taken.push_back(m_PanelStacks[i]);
        m_PanelStacks.RemoveAt(i);
    }
    return taken;
}

Ref<PanelBase> PanelMgr::OpenPanelByName(const std::string& name) {
    closeList = TakeRoomsOffStack();
    Ref<PanelBase> room = MissionManagerEx::Instance().GetPanelBase(name);
    if (!room) {
        LogError("====当前关卡没有Panel面板:{}   默认打开第一个场景", name);
        room = MissionManagerEx::Instance().GetFirstPanel();
    }
    if (!room) {
        LogError("====当前关卡 未发现 默认 场景");
        return {};
    }
    OpenPanel(*room);
    return room;
}

void PanelMgr::OpenPanel(PanelBase& room, Action action) {
    if (!m_PanelStacks.Contains(&room)) m_PanelStacks.push_back(room);
    if (room.IsOpen && !room.OpensDark() && !IsMainPanel(room)) return;
    // With a room that opens dark, the list can hold that very room. Closing it clears IsOpen, so
    // the test on the next line opens it afresh.
    CloseEach(std::exchange(closeList, {}));
    if (!room.IsOpen || IsMainPanel(room)) room.Open();
    action();
}

void PanelMgr::OpenPanelNoAnim(PanelBase& room, Action action) {
    m_PanelStacks.push_back(room);
    room.Open();
    action();
}

void PanelMgr::OpenPanelByNameNoAnim(const std::string& name) {
    CloseEach(TakeRoomsOffStack());
    MissionManager::Instance().m_MissionNow->OpenPanelByNameNoAnim(name);
}

void PanelMgr::OpenPreviousPanel() {
    if (!m_PreviousPanelName.empty()) {
        // Passed as a copy, because the parameter is a reference and CloseNow overwrites this
        // member.
        OpenPanelByName(std::string(m_PreviousPanelName));
    } else if (m_PanelStacks.Count() < 2) {
        LogWarning("===没有上一个场景==");
    } else {
        // Opening a room leaves those below it open, so closing the top one is enough to show the
        // previous room.
        ClosePanel();
    }
}

Ref<PanelBase> PanelMgr::GetPanelByName(const std::string& name) const {
    return MissionManager::Instance().m_MissionNow->GetPanelByName(name);
}

bool PanelMgr::PanelIsOpen(const std::string& name) const {
    const Ref<PanelBase> room = GetPanelByName(name);
    // A room waiting in closeList still has IsOpen set, so the stack is checked as well.
    return room && room->IsOpen && m_PanelStacks.Contains(room);
}

void PanelMgr::ClosePanel() {
    // Empty entries go first, since the top one is dereferenced next.
    std::erase(m_PanelStacks, nullptr);
    if (!m_PanelStacks.empty()) ClosePanel(*m_PanelStacks.back());
}

void PanelMgr::ClosePanel(PanelBase& room, Action action) {
    // Leaves the stack before the fade, so for those 0.5 seconds PanelIsOpen already answers
    // false. The black lifts and `action` runs even if the room is gone by then.
    m_PanelStacks.Remove(&room);
    if (!room.ClosesDark()) {
        CloseNow(room);
        return action();
    }
    UIRoot::Instance().ShowBlack(delayTime, {this, [this, closing = Ref(room), action] {
                                                 if (closing) CloseNow(*closing);
                                                 UIRoot::Instance().HideBlack(delayTime);
                                                 action();
                                             }});
}

void PanelMgr::ClosePanelNoAnim(PanelBase& room) {
    m_PanelStacks.Remove(&room);
    CloseNow(room);
}

void PanelMgr::CloseNow(PanelBase& room) {
    m_PreviousPanelName = room.Name();
    room.Close();
}

void PanelMgr::CloseAllPanel() {
    // Reversed so that the top room closes first. The stack is emptied before the first Close
    // runs.
    std::ranges::reverse(m_PanelStacks);
    CloseEach(std::exchange(m_PanelStacks, {}));
    m_PreviousPanelName.clear();
}

}  // namespace Quenby
