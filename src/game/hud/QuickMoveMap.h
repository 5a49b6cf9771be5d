#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

class MissionBase;

/// A chapter's drawn map, on which the player picks a place to go to.
class QuickMoveMap : public Component {
public:
    /// A place.
    struct QuickMoveUnlockInfo {
        static void Describe(Class<QuickMoveUnlockInfo>& c);

        /// The number of the room that it leads to.
        int Index = 0;
        std::string MapName;
        /// The key that unlocks it.
        std::string Op;
        Ref<Object> trans;
        /// The rooms that count as being there already.
        List<int> Placegroup;
    };

    /// A piece of the drawing that follows a key.
    struct LockPanel {
        static void Describe(Class<LockPanel>& c);

        /// Shown once the key is done, and, if there is one, shown until then.
        Ref<Object> activeObj, unactiveObj;
        std::string UnlockOp;
    };

    /// Rooms that are out of reach from one key to another; without an end key, for good.
    struct QuickMoveLimitInfo {
        static void Describe(Class<QuickMoveLimitInfo>& c);

        List<int> indexs;
        std::string StartOp, EndOp;
    };

    static constexpr int kNoPlace = -1;

    static void Describe(Class<QuickMoveMap, Component>& c);

    /// The chapter that Btn_OpenPanelTest moves in; while it is unset, the open one.
    static Ref<MissionBase>& Mission3();

    void Init() { m_PanelIndex = kNoPlace; }
    void RefreMap();
    Vec2 GetPlayerPos() const;
    // These two take a room's number.
    bool CheckMove(int index) const;
    bool CheckLimit(int index) const;

    /// `index` is the place's position in the list.
    void Btn_Click(int index);
    void Btn_Move();
    void Btn_OpenPanelTest(int index);

    Ref<Object> m_ForbidTrans;

private:
    /// The text id of why the player cannot go to the selected place; nullptr when they can.
    const char* Refusal() const;

    List<LockPanel> m_Locks;
    List<QuickMoveUnlockInfo> m_UnlockInfo;
    List<QuickMoveLimitInfo> m_LimitInfos;
    /// The selected place's room.
    int m_PanelIndex = kNoPlace;
};

}  // namespace Quenby
