#pragma once

#include "core/lib/Singleton.h"
#include "engine/tween/Tween.h"
#include "game/scene/PopBase.h"

namespace Quenby {

/// The stack of open scene close-ups and the one open bag close-up, with the zoom and the masks behind them.
class PopMgr : public Singleton<PopMgr> {
public:
    static constexpr float PainleAmplifyScale = 1.5f;
    static constexpr float m_PanelMoveTimes = 0.7f;

    void OnSingletonInit() override;

    /// An empty name stands for the object's own.
    void OpenPop(PopBase& pop, const std::string& name = {});
    void OpenPopNoAnim(PopBase& pop, const std::string& name = {});
    /// Opens the close-up of a bag item, made on first use from the chapter's template of that name.
    void OpenBagPop(const std::string& name);

    /// Closes the top scene close-up; the last one goes behind a short fade unless `isnow`.
    void ClosePop(bool isnow = false);
    void ClosePop(PopBase& pop, bool isnow);
    void CloseBagPop();
    void DestroyBagPop(const std::string& name);
    /// Leaves the zoom as it is.
    void CloseAllPop();
    /// For a chapter that is closing: destroys the close-ups that were lifted out of it.
    void ClearAll();

    void HidePopMask();
    /// Takes the zoom back, and then restores the room's screen effect.
    void Homing();
    void InitScaleAction(Object& roomParent);
    bool ISInMainBg() const { return m_OpenedPops.empty(); }

    /// The last is on top.
    List<Ref<PopBase>> m_OpenedPops;
    Ref<PopBase> OpenedBagPop;

private:
    friend class SingletonCreator;
    PopMgr() = default;

    /// Lifts the close-up into its layer. A bag close-up is opened too, and then the answer is false.
    bool Place(PopBase& pop, const std::string& givenName);
    void ShowPops(PopBase& pop);
    void ShowPopsNoAnim(PopBase& pop);
    void ShowBagPops();
    void PrepareLayer(const PopBase& pop);
    void Reveal(PopBase& pop);
    void LeaveLast(PopBase& pop);
    void ScaleMoveAction();
    Tween ZoomOut();
    void RestoreRoomEffect();

    OrderedMap<std::string, Ref<PopBase>> m_BagPopDic;
    OrderedMap<std::string, Ref<PopBase>> m_PopDic;
    Tween m_BagPopScaleTweener;
};

}  // namespace Quenby
