// The HUD as the way in to the phone: deliveries, the button's mark, and the slide.
#include "core/audio/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/PhoneLink.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "game/ui/Window_CW.h"

namespace Quenby {
namespace {

constexpr const char* kDeliverySound = "sound_157";
constexpr const char* kShakeState = "手机晃动动画";
constexpr float kReminderDelay = 1;
constexpr float kSlideTime = 0.3f;
// Local positions of the sliding phone: in place at the origin, and put away 1136 units lower on
// the y axis.
constexpr Vec2 kPhoneShown{0, 0}, kPhoneAway{0, -1136};

}  // namespace

void Window_Main::GetPhoneChat(const std::string& id, bool isSave, const std::string& remindId, bool isLimit) {
    SoundManager::Instance().PlayEffect(kDeliverySound);
    PhoneLink::Get().AddChatItem(id, isSave);
    CheckNew();
    if (!remindId.empty()) {
        StartRoutine(Remind(remindId, isLimit));
    } else if (isLimit) {
        PhoneLink::Get().CheckChatEnd();
    }
}

// Takes the id by value, since the routine lives on after GetPhoneChat has returned. UI touch is
// off for the one-second pause only, and the check that `isLimit` asks for waits until the
// dialogue has ended.
Routine Window_Main::Remind(std::string paragraphId, bool isLimit) {
    // The reminder is story: a quit in the pause before it still shows it, and so notes it to be read again.
    const UnderWay::Holding pause = UnderWay::Hold(*this, "WatchChat" + paragraphId);
    GameBase::SetCanUITouch(false);
    co_await Seconds{kReminderDelay};
    GameBase::SetCanUITouch(true);
    GameBase::StartChat(paragraphId, {this, [isLimit] {
                                          if (isLimit) PhoneLink::Get().CheckChatEnd();
                                      }});
    // Comes after StartChat, so the pause stays noted until the paragraph has been handed over.
    UnderWay::End(pause, false);
}

void Window_Main::GetMail(const std::string& id) {
    SoundManager::Instance().PlayEffect(kDeliverySound);
    PhoneLink::Get().AddMail(id);
    CheckNew();
}

void Window_Main::GetPhoneClue(const std::string& id, bool isSave, bool isFloat) {
    const ClueInfo* clue = PhoneLink::Get().AddClues(id, isSave);
    CheckNew();
    if (!clue || !isFloat) return;
    // Runs when there is a clue to show. The sprite is copied into the callback, so the flight
    // does not depend on the clue pointer later.
    Window_CW::OpenWindow()->ShowCWClueTip(*clue, {this, [this, picture = clue->m_Sprite] { FlyIntoPhone(picture); }});
}

// The end operation goes first because it may change what counts as new. Without news the animator
// is put in the shake state at speed 0, so the button stands still.
void Window_Main::CheckNew() {
    PhoneLink::Get().CheckEndEvent({});
    const bool hasNew = PhoneLink::Get().CheckHasNew();
    RedLight->SetEnabled(hasNew);
    m_PhoneAnimator->SetSpeed(hasNew ? 1 : 0);
    if (!hasNew) m_PhoneAnimator->Play(kShakeState);
}

void Window_Main::Btn_Phone() {
    LogInfo("Open之前");
    m_Phone->Open();
    LogInfo("Open之后");
    GameBase::SetCanUITouch(false);
    // The tween is kept so that MoveOutPhone can stop it halfway.
    m_PhoneSlideIn = Tweens::MoveLocal(m_PhoneTrans, kPhoneShown, kSlideTime).OnComplete([] {
        GameBase::SetCanUITouch(true);
        PhoneLink::Get().ShowMask();
    });
}

void Window_Main::MoveOutPhone(Action act, bool isnow) {
    // A slide-in still running would pull the phone the other way, and its completion would allow
    // UI touch and show the mask during the slide out.
    m_PhoneSlideIn.Kill();
    GameBase::SetCanUITouch(false);
    GameBase::SetCanTouch(false);
    const auto arrive = [act] {
        // Touch comes back before `act` runs, so `act` can switch it off again and have that last.
        GameBase::SetCanUITouch(true);
        GameBase::SetCanTouch(true);
        act();
    };
    const Tween slide = Tweens::MoveLocal(m_PhoneTrans, kPhoneAway, kSlideTime).OnComplete({this, arrive});
    if (isnow) slide.Complete();
}

}  // namespace Quenby
