/*
 * Close-ups decide here whether they may open, and do their own part of opening and closing.
 * Btn_Open asks PassGate, hands over the screen effect and goes to PopMgr, which places the object
 * and calls Open on it. Init must run before that, because it records the parent to which Close
 * returns the object. Bag close-ups add the fate of their item: Close checks the operations and
 * either deletes the item or tells the bag that the close-up was shut.
 */
#include "game/scene/PopBase.h"

#include "core/audio/SoundManager.h"
#include "core/save/GameDataManager.h"
#include "game/effects/PostprocessComponents.h"
#include "game/hud/Window_Main.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PopMgr.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kChatDelay = 0.3f;

// An operation is looked for before a lock, so a holder with both is judged by its operation. An
// empty holder, or one with neither, counts as having nothing undone.
bool HasUndoneKey(const Ref<GameBase>& holder) {
    if (!holder) return false;
    if (const auto operation = holder->Get<OperationBase>()) return !DataMgr::IsDo(operation->m_OperationName);
    if (const auto lock = holder->Get<LockPop>()) return !DataMgr::IsDo(lock->m_OpreationName);
    return false;
}

}  // namespace

void PopBase::Describe(Class<PopBase, GameBase>& c) {
    c.Field("m_ShowFg", &PopBase::m_ShowFg)
        .Field("m_OpenOperation", &PopBase::m_OpenOperation)
        .Field("m_OpenChatID", &PopBase::m_OpenChatID, Names::Paragraph)
        .Field("m_PreconditionOp", &PopBase::m_PreconditionOp)
        .Field("m_Precondition", &PopBase::m_Precondition)
        .Field("m_TopTip", &PopBase::m_TopTip, Names::Text)
        .Field("m_OpenSoundName", &PopBase::m_OpenSoundName, Names::Sound)
        .Method("Btn_Open", &PopBase::Btn_Open)
        .Method("Btn_OpenNoAnim", &PopBase::Btn_OpenNoAnim)
        .Method("Btn_Close", &PopBase::Btn_Close)
        .Method("Btn_CloseNow", &PopBase::Btn_CloseNow)
        .Method("Open", &PopBase::Open)
        .Method("Close", &PopBase::Close)
        .Method("OpenStartChat", &PopBase::OpenStartChat)
        .Method("ShowTopTip", &PopBase::ShowTopTip, Names::Text)
        .Method("ShowChat", Overload<const std::string&>(&PopBase::ShowChat), Names::Paragraph)
        .Method("ShowChatOnce", &PopBase::ShowChatOnce, Names::Paragraph)
        .Method("PlayEffect", &PopBase::PlayEffect, Names::Sound)
        .Method("PlayEffect2", &PopBase::PlayEffect2, Names::Sound)
        .Method("StopEffect2", &PopBase::StopEffect2)
        .Method("ShowBlack", &PopBase::ShowBlack)
        .Method("HideBlack", &PopBase::HideBlack);
}

void PopBase::Init(const Strings& paramters) {
    m_Init = true;
    m_InitTransform = GetObject().Parent();
    m_Postprocess = Get<ComponentPostprocessBase>();
}

bool PopBase::HasAnythingLeft() const {
    // Once m_PreconditionOp has entries, m_Precondition is not looked at. One undone entry out of
    // three is enough to open. With both lists empty the close-up can be opened again and again.
    if (!m_PreconditionOp.empty()) return std::ranges::any_of(m_PreconditionOp, HasUndoneKey);
    return m_Precondition.empty() || !AllDone(m_Precondition);
}

bool PopBase::PassGate() {
    if (!HasAnythingLeft()) {
        ShowTopIfSet(m_TopTip);
        return false;
    }
    // A close-up without a sound of its own gets the common button sound.
    PlayEffect(m_OpenSoundName.empty() ? NameOf(SoundName::button) : m_OpenSoundName);
    return true;
}

void PopBase::PostCheck() {
    LogInfo("关闭后处理!");
    // The close-up's own effect takes over if it has one; otherwise the running one is stopped.
    // PopMgr brings the room's effect back once the last close-up is gone.
    if (m_Postprocess) {
        m_Postprocess->StartPostprocess({});
    } else {
        PostprocessMgr::Instance().StopPostpro();
    }
}

void PopBase::Btn_Open() {
    if (!PassGate()) return;
    PostCheck();
    PopMgr::Instance().OpenPop(*this);
}

void PopBase::Btn_OpenNoAnim() {
    if (!PassGate()) {
        if (m_TopTip.empty()) ShowTopTip(m_TopTip);
        return;
    }
    PostCheck();
    PopMgr::Instance().OpenPopNoAnim(*this);
}

void PopBase::Btn_Close() { PopMgr::Instance().ClosePop(false); }

void PopBase::Btn_CloseNow() { PopMgr::Instance().ClosePop(true); }

void PopBase::Open() {
    // The close-up covers the room, and its own label may sit where the room's name shows.
    UIRoot::Instance().StopMapName();
    // Puts it last among its siblings, so it is drawn above close-ups already open in the same
    // layer.
    GetObject().SetAsLastSibling();
    GetObject().SetActive(true);
    // Opening alone marks these keys as done, whatever the player does inside.
    for (const std::string& key : m_OpenOperation) SaveDo(key);
    if (!m_OpenChatID.empty() && !GameDataManager::GetOpreationData("WatchChat" + m_OpenChatID.back())) {
        After(kChatDelay, &PopBase::OpenStartChat);
    }
}

void PopBase::Close() {
    GetObject().SetActive(false);
    // PopMgr moved the object to a UI layer, so it goes back to the parent recorded in Init. The
    // scale is reset after that, to hold under the final parent.
    if (m_InitTransform && GetObject().Parent() != m_InitTransform) GetObject().SetParent(m_InitTransform.Get());
    GetObject().SetScale(1);
}

void PopBase::OpenStartChat() { StartChat(m_OpenChatID[chat_index]); }

void PopBase::ShowTopTip(const std::string& textId) { UIRoot::Instance().ShowTop(textId); }

void PopBase::ShowChatOnce(const std::string& id) {
    if (!IsDo(id)) StartChat(id);
}

void PopBase::PlayEffect2(const std::string& name) {
    if (!name.empty()) SoundManager::Instance().PlayEffect2(name);
}

void PopBase::StopEffect2() { SoundManager::Instance().StopEffect2(); }

void PopBase::ShowBlack() { UIRoot::Instance().ShowBlack(0); }

void PopBase::HideBlack() { UIRoot::Instance().HideBlack(1); }

void BagPopBase::Describe(Class<BagPopBase, PopBase>& c) {
    c.Field("m_IsDeleteItem", &BagPopBase::m_IsDeleteItem).Field("m_Operations", &BagPopBase::m_Operations);
}

void BagPopBase::Init(const Strings& paramters) {
    PopBase::Init(paramters);
    // PopMgr passes the item's name when it creates a close-up for the bag. Without a name, Close
    // leaves the bag alone.
    if (!paramters.empty()) m_BagItemName = paramters.front();
    for (const auto& operation : m_Operations) operation->Init();
}

void BagPopBase::Btn_Open() {
    // Unlike the base version this does not call PostCheck, so opening leaves the screen effect as
    // it is.
    if (PassGate()) PopMgr::Instance().OpenPop(*this);
}

void BagPopBase::Btn_Close() { PopMgr::Instance().CloseBagPop(); }

void BagPopBase::ChargeDelete() {
    const auto isDone = [](const Ref<OperationBase>& operation) { return operation->m_Value() == 1; };
    // The empty test is needed because all_of is true for an empty list, which would use up an
    // item that has no operations. The mark is set here and not taken back.
    if (!m_Operations.empty() && std::ranges::all_of(m_Operations, isDone)) m_IsDelete = true;
}

void BagPopBase::Close() {
    PopBase::Close();
    // Must come before the test of m_IsDelete, or operations finished during this visit would not
    // count.
    ChargeDelete();
    if (m_BagItemName.empty()) return;
    if (m_IsDelete && m_IsDeleteItem) {
        Bag()->DeleteItem(m_BagItemName);
        PopMgr::Instance().DestroyBagPop(m_BagItemName);
    } else {
        Bag()->CloseBagPop(m_BagItemName);
    }
}

void PhoneBagPop::Describe(Class<PhoneBagPop, BagPopBase>& c) {
    c.Field("m_DeleteNeedOp", &PhoneBagPop::m_DeleteNeedOp)
        .Field("m_InitOp", &PhoneBagPop::m_InitOp)
        .Field("m_InitPop", &PhoneBagPop::m_InitPop);
}

void PhoneBagPop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    // The inner close-ups get no parameters, so they receive no item name from here. The base Init
    // has run first and has already stored this phone's own.
    for (const auto& pop : m_InitPop) pop->Init({});
    for (const auto& object : m_InitOp) object->Init();
}

void PhoneBagPop::Close() {
    BagPopBase::Close();
    // A rule apart from ChargeDelete: saved keys decide here, and m_IsDeleteItem is not asked.
    if (AllDone(m_DeleteNeedOp)) Bag()->DeleteItem(m_BagItemName);
}

}  // namespace Quenby
