#pragma once

// The item operations. They differ only in what a tap checks before the sequence plays.

#include "game/operations/OperationBase.h"

namespace Quenby {

/// The plain operation: the item check, a sound either way, and the sequence.
class OperationItem : public OperationBase {
public:
    static void Describe(Class<OperationItem, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_soundName, m_FailsoundName;
};

/// What it grants goes into the bag without being shown.
class OperationItemNoPop : public OperationItem {
public:
    bool GetDeleteItem() override { return SettleBag(false); }
};

/// Also needs certain items to be in the bag, and says so.
class OperationItem2 : public OperationItem {
public:
    static void Describe(Class<OperationItem2, OperationItem>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_NeedItems;
    std::string m_FailChatId, m_FailTopTips;
    /// Runs when the failure chat ends.
    EventTrigger m_FailAct;
};

/// Has a tip of its own for one particular item.
class OperationItemTip : public OperationItem {
public:
    static void Describe(Class<OperationItemTip, OperationItem>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string SpecialItem, SpecialTip;
};

/// Takes one tap for each of its tips, and completes on the tap after the last.
class OperationItemCount : public OperationItem {
public:
    static void Describe(Class<OperationItemCount, OperationItem>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_Tips;
    int m_TipIndex = 0;
};

/// A failed tap holds touch for a moment while its sound plays.
class OperationItemAnim : public OperationBase {
public:
    static void Describe(Class<OperationItemAnim, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_soundName, m_Sound;
};

/// Does nothing at all until certain items are in the bag.
class OperationItemKai : public OperationBase {
public:
    static void Describe(Class<OperationItemKai, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_NeedItemName;
};

/// Accepts any one of several items, and may be done again.
class OperationMultiSelect : public OperationBase {
public:
    static void Describe(Class<OperationMultiSelect, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_SelectItemNames;
};

/// An operation whose tap is silent; the sound that it names is for others to play.
class OperationSound : public OperationBase {
public:
    static void Describe(Class<OperationSound, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void StopSound() {}

    std::string m_SoundName;
};

/// Once done, fixes loose parts to a new parent where they stand.
class OperationConnect : public OperationBase {
public:
    static void Describe(Class<OperationConnect, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void Complete() override;

    Ref<Object> m_ParentTrans;
    Objects m_Childs;

private:
    void Connect();
};

/// Completes its members one to a tap, and itself after the last.
class OperationItemGroup : public OperationBase {
public:
    static void Describe(Class<OperationItemGroup, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void CheckItemComplete();
    void RunCompleteTween(bool showTip);

    List<Ref<OperationBase>> m_Operations;
    EventTrigger m_ItemsCompleteCall;
    /// An item that only gets a tip.
    std::string m_SelectItemName, m_SelectItemTipID;

private:
    List<Ref<OperationBase>> OpenMembers() const;
};

/// Also delivers clues, mail and chats to the phone.
class PhoneOperation : public OperationBase {
public:
    static void Describe(Class<PhoneOperation, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void CompleteEnd(Action callBack) override;

    Strings m_GetClues, m_GetMail, m_GetPhoneChat;
    std::string m_SoundName, m_FailSoundName;
    std::string m_RemindChatID;
};

}  // namespace Quenby
