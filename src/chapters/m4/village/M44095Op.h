#pragma once

#include "game/operations/OperationBase.h"

namespace Quenby {

/// How the bowl looks after an ingredient, and the key that records it.
struct M4095CombineEnd {
    static void Describe(Class<M4095CombineEnd>& c);

    std::string m_OpName;
    Objects m_TrueObjs, m_FalseObjs;
    Images m_ImgRayTrue, m_ImgRayFalse;
    Images m_ImgShow, m_ImgHide;
};

/// A bowl that takes an egg and flour in either order. It saves its key without playing an operation's sequence.
class M44095Op : public OperationBase {
public:
    /// After the first ingredient, and after the second.
    using Looks = List<M4095CombineEnd>;

    static void Describe(Class<M44095Op, OperationBase>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    std::string m_EggItem, m_FlourItem;
    /// Saved when that one went in first.
    std::string m_EggFirstOpName, m_FlourFirsttOpName;
    /// Played before that one goes in first.
    std::string m_EggChatID, m_FlourChatID;
    std::string m_NoselectChatID;
    Looks m_EggFirst, m_FlourFirst;

private:
    /// Takes the item from the bag and saves the look's key and `key`; nothing if the bag has no such item.
    void Add(const std::string& item, const M4095CombineEnd& look, const std::string& key);
    void Restore(const std::string& firstKey, const Looks& looks) const;
    void Apply(const M4095CombineEnd& look, float fadeTime) const;
};

}  // namespace Quenby
