/*
 * A bowl takes two ingredients in either order, and saved keys record how far it has got and which
 * went in first. Each order has its own list of looks: entry 0 for the first ingredient, entry 1
 * for the second. A tap chooses its branch by the saved keys and the selected item, and Add then
 * takes the item, shows the look and saves the keys. Init brings the looks back from the same
 * keys.
 */
#include "chapters/m4/village/M44095Op.h"

#include "core/lib/Extension.h"
#include "game/hud/Window_Main.h"
#include "game/scene/Remarks.h"

namespace Quenby {

void M4095CombineEnd::Describe(Class<M4095CombineEnd>& c) {
    c.Field("m_OpName", &M4095CombineEnd::m_OpName)
        .Field("m_TrueObjs", &M4095CombineEnd::m_TrueObjs)
        .Field("m_FalseObjs", &M4095CombineEnd::m_FalseObjs)
        .Field("m_ImgRayTrue", &M4095CombineEnd::m_ImgRayTrue)
        .Field("m_ImgRayFalse", &M4095CombineEnd::m_ImgRayFalse)
        .Field("m_ImgShow", &M4095CombineEnd::m_ImgShow)
        .Field("m_ImgHide", &M4095CombineEnd::m_ImgHide);
}

void M44095Op::Describe(Class<M44095Op, OperationBase>& c) {
    c.Field("m_EggItem", &M44095Op::m_EggItem, Names::Item)
        .Field("m_FlourItem", &M44095Op::m_FlourItem, Names::Item)
        .Field("m_EggFirstOpName", &M44095Op::m_EggFirstOpName)
        .Field("m_FlourFirsttOpName", &M44095Op::m_FlourFirsttOpName)
        .Field("m_EggChatID", &M44095Op::m_EggChatID, Names::Paragraph)
        .Field("m_FlourChatID", &M44095Op::m_FlourChatID, Names::Paragraph)
        .Field("m_NoselectChatID", &M44095Op::m_NoselectChatID, Names::Paragraph)
        .Field("m_EggFirst", &M44095Op::m_EggFirst)
        .Field("m_FlourFirst", &M44095Op::m_FlourFirst);
}

void M44095Op::Init() {
    OperationBase::Init();
    Restore(m_EggFirstOpName, m_EggFirst);
    Restore(m_FlourFirsttOpName, m_FlourFirst);
}

void M44095Op::Restore(const std::string& firstKey, const Looks& looks) const {
    if (!IsDo(firstKey)) return;
    for (const M4095CombineEnd& look : looks) {
        // Looks go on in list order, so the second lies over the first as it did in play. A fade
        // time of 0 is passed because nothing has just happened that should be seen to change.
        if (IsDo(look.m_OpName)) Apply(look, 0);
    }
}

void M44095Op::OnPointerClick(const PointerEvent& event) {
    // Mixed, it would take a second egg or flour from the bag and give nothing for it.
    if (IgnoresTap()) return;
    const bool holdsEgg = Bag()->IsSelect(m_EggItem), holdsFlour = Bag()->IsSelect(m_FlourItem);
    if (IsDo(m_EggFirstOpName)) {
        // The second ingredient saves m_OperationName where the first saves the key of its order,
        // and no chat goes before it.
        if (holdsFlour) return Add(m_FlourItem, m_EggFirst[1], m_OperationName);
    } else if (IsDo(m_FlourFirsttOpName)) {
        if (holdsEgg) return Add(m_EggItem, m_FlourFirst[1], m_OperationName);
    } else if (holdsEgg) {
        // Add waits for the chat, so until then the item is not taken and neither order counts as
        // begun.
        return AfterChat(m_EggChatID, {this, [this] { Add(m_EggItem, m_EggFirst[0], m_EggFirstOpName); }});
    } else if (holdsFlour) {
        return AfterChat(m_FlourChatID, {this, [this] { Add(m_FlourItem, m_FlourFirst[0], m_FlourFirsttOpName); }});
    }
    // Another item, or the same one again, is no use in the bowl as it stands.
    if (Bag()->IsSelectItem()) PlayWrongItem();
    // This is reached with nothing selected as well, and then the chat comes without the
    // wrong-item response.
    StartChat(m_NoselectChatID);
}

void M44095Op::Add(const std::string& item, const M4095CombineEnd& look, const std::string& key) {
    constexpr float kFadeTime = 1;
    // All else hangs on the bag giving up the item. If it does not, no key is saved and the look
    // stays, so the picture and the saved state still agree.
    if (!Bag()->DeleteItem(item)) return;
    // Restore needs both keys: that of the order to choose the list, and this one to apply the
    // entry.
    SaveDo(look.m_OpName);
    Apply(look, kFadeTime);
    SaveDo(key);
}

void M44095Op::Apply(const M4095CombineEnd& look, float fadeTime) const {
    // The lists are applied in turn, so an object named in both of them ends up inactive.
    ActiveObject(look.m_TrueObjs, true);
    ActiveObject(look.m_FalseObjs, false);
    RayCastImages(look.m_ImgRayTrue, true);
    RayCastImages(look.m_ImgRayFalse, false);
    for (const Ref<Image>& image : look.m_ImgShow) Extension::Show(image, fadeTime);
    for (const Ref<Image>& image : look.m_ImgHide) Extension::Hide(image, fadeTime);
}

}  // namespace Quenby
