#pragma once

#include "engine/anim/Animation.h"
#include "game/operations/OperationItem.h"
#include "game/scene/DragBase.h"
#include "game/scene/PopBase.h"

namespace Quenby {

/// The map board, on which bag items are laid as pieces. Its three lists of pieces share their indices.
class M4Map : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<M4Map, GameBase>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    Strings m_OpName, m_ItemName;
    List<Ref<DragBase>> m_Drags;
    /// Saved, and shown, once every piece is laid.
    std::string m_AllClearOp;
    Objects m_AllClearTrueObj;
    std::string m_NoSelectTopTip;
    /// Said of an item that is no piece of the map.
    std::string m_WrongTopTip;
    /// Heard as a piece is laid.
    std::string m_PlaceSound;

private:
    void ShowProgress();
};

/// An operation that puts something to flight, and holds touch until it has flown.
class M4Fly : public OperationItem {
public:
    static void Describe(Class<M4Fly, OperationItem>& c) { c.Field("m_Anim", &M4Fly::m_Anim); }

    void OnPointerClick(const PointerEvent& event) override;
    void CompleteEnd(Action callBack) override;

    Ref<Animator> m_Anim;

private:
    bool m_IsFlying = false;
};

/// An operation that also slips some items into the bag without showing them.
class M4Pliers : public OperationItem {
public:
    static void Describe(Class<M4Pliers, OperationItem>& c) {
        c.Field("m_GetNoPopItem", &M4Pliers::m_GetNoPopItem, Names::Item);
    }

    bool GetDeleteItem() override;

    Strings m_GetNoPopItem;
};

/// A thing with two faces. Seeing its back saves a key.
class M4106Switch : public Component, public PointerClickHandler {
public:
    static void Describe(Class<M4106Switch, Component>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_SwitchOp;
    Ref<Object> m_Front, m_Back;
    bool IsFront = false;
};

/// A close-up that counts as seen only when it is opened after `m_PreOp`.
class M4CeilingPop : public PopBase {
public:
    static void Describe(Class<M4CeilingPop, PopBase>& c);

    void Open() override;

    std::string m_PreOp, m_CompleteOp;
};

class M4MouseHole : public PopBase {};

}  // namespace Quenby
