#pragma once

#include "game/operations/OperationItem.h"

namespace Quenby {

/// The lost-cat poster. What is said of it depends on a key.
class StreetAdPhoneOp : public PhoneOperation {
public:
    static void Describe(Class<StreetAdPhoneOp, PhoneOperation>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_FlagOp;
    std::string m_UnCompleteChat, m_CompleteChat;
};

/// Belling the cat. One wrong item has a paragraph of its own.
class BellOp : public OperationBase {
public:
    static void Describe(Class<BellOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_soundName;
    std::string m_FalseItem, m_FalseChatID;
};

/// The neighbour at her window: the first tap introduces her, and one after the cat is home completes it.
class M2_WindowEvent : public OperationBase {
public:
    static void Describe(Class<M2_WindowEvent, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_CatEvent;
    /// The introduction, and the paragraphs before and after the completion. Each list has two: for a player who met
    /// her before the cat came home, and for one who did not.
    Strings m_ChatID1, m_ChatID2, m_ChatID3;
    /// While the cat is still out: the paragraph, or else the tip.
    std::string m_UncompleteChatID, m_UncompleteTips;
};

}  // namespace Quenby
