#pragma once

#include "core/lib/Singleton.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

/// The stack of open rooms. A panel named "MainPanel" stays open while the others change.
class PanelMgr : public Singleton<PanelMgr> {
public:
    static constexpr float delayTime = 0.5f;

    /// Replaces the open rooms by the first whose name contains `name`, or failing that by the chapter's first.
    Ref<PanelBase> OpenPanelByName(const std::string& name);
    /// Nothing happens to a room that is open already, unless it opens dark.
    void OpenPanel(PanelBase& room, Action action = {});
    void OpenPanelNoAnim(PanelBase& room, Action action = {});
    void OpenPanelByNameNoAnim(const std::string& name);
    void OpenPreviousPanel();

    Ref<PanelBase> GetPanelByName(const std::string& name) const;
    bool PanelIsOpen(const std::string& name) const;

    /// Closes the top room.
    void ClosePanel();
    void ClosePanel(PanelBase& room, Action action = {});
    void ClosePanelNoAnim(PanelBase& room);
    void CloseAllPanel();

    /// The last is on top.
    List<Ref<PanelBase>> m_PanelStacks;
    std::string m_PreviousPanelName;

private:
    friend class SingletonCreator;
    PanelMgr() = default;

    /// Takes every room but the main panel off the stack, top first.
    List<Ref<PanelBase>> TakeRoomsOffStack();
    void CloseNow(PanelBase& room);

    /// Rooms that have left the stack and close when the next one opens.
    List<Ref<PanelBase>> closeList;
};

}  // namespace Quenby
