#pragma once

#include "game/scene/GameBase.h"

namespace Quenby {

class ComponentPostprocessBase;
class OperationBase;

/// A close-up of a spot in a room. While it is open it is lifted onto the UI root, and the room zooms in behind it.
class PopBase : public GameBase {
public:
    static void Describe(Class<PopBase, GameBase>& c);

    using GameBase::Init;
    virtual void Init(const Strings& paramters);

    /// Opens it, unless it lists keys and all of them are done.
    virtual void Btn_Open();
    virtual void Btn_OpenNoAnim();
    virtual void Btn_Close();
    virtual void Btn_CloseNow();
    /// Called by PopMgr, once the close-up is in its place and when it leaves it.
    virtual void Open();
    virtual void Close();

    virtual void OpenStartChat();
    void ShowTopTip(const std::string& textId);
    void ShowChat(const std::string& id) { StartChat(id); }
    void ShowChat(const std::string& id, Action action) { StartChat(id, std::move(action)); }
    void ShowChatOnce(const std::string& id);
    void PlayEffect(const std::string& name) { PlayEffectIfSet(name); }
    void PlayEffect2(const std::string& name);
    void StopEffect2();
    template <class Work>
    void DelayDo(float seconds, Work work) {
        After(seconds, std::move(work));
    }
    void ShowBlack();
    void HideBlack();
    /// False once its precondition says there is nothing left in it to see: then it answers with a tip, not by opening.
    bool HasAnythingLeft() const;

    bool m_ShowFg = true;
    Strings m_OpenOperation;
    Strings m_OpenChatID;
    List<Ref<GameBase>> m_PreconditionOp;
    Strings m_Precondition;
    std::string m_TopTip = "TopTips_1002";
    std::string m_OpenSoundName;

protected:
    /// Plays the opening sound and answers true; or shows the tip that nothing is left to do here.
    bool PassGate();
    /// Hands the screen effect over from the room.
    void PostCheck();

    Ref<Object> m_InitTransform;
    Ref<ComponentPostprocessBase> m_Postprocess;
    int chat_index = 0;
};

/// A close-up in the bag's layer, one at a time. One that is opened from an item can use that item up.
class BagPopBase : public PopBase {
public:
    static void Describe(Class<BagPopBase, PopBase>& c);

    using PopBase::Init;
    /// The first parameter, if any, is the item that opened it.
    void Init(const Strings& paramters) override;
    void Btn_Open() override;
    void Btn_Close() override;
    void Close() override;
    /// Marks the item as used up once every operation is done.
    virtual void ChargeDelete();

    std::string m_BagItemName;
    bool m_IsDeleteItem = true;
    List<Ref<OperationBase>> m_Operations;

protected:
    bool m_IsDelete = false;
};

/// The close-up of a phone in the bag, which is given up once certain keys are done.
class PhoneBagPop : public BagPopBase {
public:
    static void Describe(Class<PhoneBagPop, BagPopBase>& c);

    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    void Close() override;

    Strings m_DeleteNeedOp;
    List<Ref<GameBase>> m_InitOp;
    List<Ref<PopBase>> m_InitPop;
};

/// All that rooms and operations know of a lock puzzle. LockBase, a floor above, is the puzzle itself.
class LockPop : public BagPopBase {
public:
    static void Describe(Class<LockPop, BagPopBase>& c) { c.Field("m_OpreationName", &LockPop::m_OpreationName); }

    /// Solved, by the saved key.
    bool m_Value() const { return GetBool(m_OpreationName); }

    std::string m_OpreationName;
    /// True once it shows as solved.
    bool m_LockOpend = false;
};

}  // namespace Quenby
