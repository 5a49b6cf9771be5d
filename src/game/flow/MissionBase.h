#pragma once

#include <string>

#include "core/save/MissionName.h"
#include "engine/anim/Curve.h"
#include "engine/assets/Resource.h"
#include "engine/scene/Component.h"

namespace Quenby {

class Animator;
class AnimTransition;
class Material;
class OperationBase;
class PanelBase;

/// An operation that the phone completes once a key is done.
struct PhoneEndOp {
    static void Describe(Class<PhoneEndOp>& c);

    std::string PreOpName;
    Ref<OperationBase> EndOp;
};

/// The root of a chapter. It initialises everything below it, opens the first room or the one that the player left,
/// moves between rooms behind the black cover, and plays the chapter's opening and ending.
class MissionBase : public Component {
public:
    static void Describe(Class<MissionBase, Component>& c);

    /// Sets up every room, close-up and operation at or below `root`, in the order of the hierarchy.
    static void InitTree(Object& root);

    virtual void Init(MissionName name);
    virtual void InitOperation() {}
    virtual void SaveOperation(const std::string& saveOperation);
    virtual void Open();
    virtual void Close();
    virtual void GoNextMission();
    virtual void BagItemCompound(const std::string& itemName);
    /// To the room named exactly "M<chapter>_<number>".
    virtual void OpenNextMPanel(int number);
    /// To the first room whose name contains "M<chapter>_<number>".
    virtual void Btn_NextMPanel(int number);
    virtual void MissionEnd();

    /// The room to which Btn_NextMPanel leads.
    Ref<PanelBase> FindRoom(int number) const;
    void Btn_ClosePanel();
    // These three take a room's exact name.
    void OpenPanelByName(const std::string& panelName);
    void OpenPanelByNameNoAnim(const std::string& panelName);
    Ref<PanelBase> GetPanelByName(const std::string& panelName) const;
    void Btn_GoToMission(int missionIndex);
    /// On to the next chapter while the current one is below `chapterCount`, else to the notice page.
    void EnterNext(int chapterCount);
    void UnlockMap();
    /// For a chapter whose endings have a film each.
    void SetEndAnim(const Ref<Animator>& film) { m_EndAnim = film; }

    MissionName m_MissionName = MissionName::Mission1;
    List<Ref<Object>> m_AllChildren;
    Ref<PanelBase> m_CurrentPanel;
    std::string m_BgmName;

    // For the phone.
    std::string m_PhoneOwnerName = "Role1002";
    std::string m_LimitChatID = "C1067";
    List<PhoneEndOp> m_PhoneEndOp;
    List<PhoneEndOp> m_NoClosePhoneEndOp;
    std::string m_ReasoningFail;
    std::string m_ReasoningRepet;

protected:
    int Chapter() const { return static_cast<int>(m_MissionName); }

    Ref<Animator> m_StartAnim;
    std::string m_StartAnimName;
    Shared<Material> m_StartMat;
    std::string m_StartAnimBGM;
    Curve m_StartAnimCurve;

    Ref<Animator> m_EndAnim;
    std::string m_EndAnimName;
    Shared<Material> m_EndtMat;
    std::string m_EndAnimBGM;
    Curve m_EndAnimCurve;

    Ref<AnimTransition> m_AnimTransition;

private:
    std::string RoomName(int number) const;
    void EnterRoom(PanelBase& room);

    void OpenFirstTime();
    void PlayStartAnim();
    void OnStartAnimEnd();
    void OnStartTransitionEnd();
    void OnEndAnimEnd();
    void ShowEndPages();
    void ReturnFromEndPages();
};

}  // namespace Quenby
