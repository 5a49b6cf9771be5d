/*
 * Joins the phone, hint and tutorial classes to the rest of the game. One function registers the
 * component types, the other fills hook tables with small functions that forward to TipManager and
 * SkipManager.
 */
#include "phone/PhoneClasses.h"

#include "core/save/GameDataManager.h"
#include "phone/guide/Guide.h"
#include "phone/guide/M1Guide.h"
#include "phone/guide/MoveLight.h"
#include "phone/hints/ComponentSkip.h"
#include "phone/hints/SkipManager.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "phone/phone/ChatBubble.h"
#include "phone/phone/ClueDetail.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhoneChatsWindow.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/PhoneMailWindow.h"
#include "phone/phone/PhoneSetting.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

void RegisterPhoneClasses() {
    ClassRegistry::Add<Window_Phone, PhoneBottomBtn, DetailWindow, PhoneSetting, PhoneMailWindow, PhoneMail>();
    ClassRegistry::Add<PhoneChatsWindow, PhoneChats, PhoneChatSub, PhoneChatLabelPanel, ChatBubble>();
    ClassRegistry::Add<PhoneClueWindow, PhoneClue, SelectClueItem, ClueDetail>();
    ClassRegistry::Add<Window_Tips, TipItem, ComponentSkip>();
    ClassRegistry::Add<Guide, Limit, M1Guide, MoveLight, LightMask>();
}

// The functions capture nothing and ask for the service's instance at each call, so the hooks hold
// no pointer to a service.
void ConnectPhone() {
    GameDataManager::Hooks& hooks = GameDataManager::GetHooks();
    hooks.initTips = [](const std::string& hints, const std::string& texts, const std::string& archive) {
        TipManager::Instance().Init(hints, texts, archive);
    };
    hooks.initSkips = [](const std::string& table) { SkipManager::Instance().Init(table); };
    // This one belongs to HintHooks, a separate table from the GameDataManager hooks above.
    HintHooks::Get().GetItemTipWord = [](const std::string& id) { return TipManager::Instance().GetItemTipWord(id); };
}

}  // namespace Quenby
