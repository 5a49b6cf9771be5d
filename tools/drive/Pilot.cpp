/*
 * Drives the game from the title to the end page: it reads the game's state to decide, then acts
 * through Player's pointer. Settling is the hub. It removes or waits out one obstacle at a time
 * until nothing has been in the way for half a second, and the bag, puzzle and close-up actions
 * call it so that the next one starts from a quiet screen. Buttons are found by the call bound to
 * them, scene objects by their path. Waiting means stepping the world, so patience is counted in
 * game time, and running out of it usually raises an Error.
 */
#include "drive/Pilot.h"

#include "drive/solve/Solver.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/hud/BagItem.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

/// Longer than any film or fade, in game seconds.
constexpr float kPatience = 120;
/// For something that should come about without dialogue.
constexpr float kShortPatience = 20;
/// Longer than the pause that a room or close-up makes before its first line.
constexpr float kQuietTime = 0.5f;
// Waits look again after 5 frames, 1/12 s, which spares a search of the scene after each frame.
// The counters add up these pauses; frames spent inside a tap are not included.
constexpr int kGlanceFrames = 5;
constexpr float kGlanceTime = kGlanceFrames * Player::kFrame;

// The method must have exactly the name after the first dot, while the class before it may be the
// target's own or one of its bases. "Window_Tips.Btn_CloseWindow" is thus also found on a target
// whose class derives from Window_Tips.
bool IsBoundTo(const BoundCall& call, std::string_view wanted) {
    const std::size_t dot = wanted.find('.');
    if (call.method->name != wanted.substr(dot + 1)) return false;
    for (const ClassInfo* info = call.targetClass; info; info = info->base) {
        if (info->name == wanted.substr(0, dot)) return true;
    }
    return false;
}

// One matching call among several on a button is enough. Covered or disabled buttons are included:
// ButtonFor filters them out, and PressButton needs them to explain a failure.
List<Ref<Button>> ActiveButtonsFor(std::string_view call) {
    List<Ref<Button>> buttons = Object::SceneRoot().GetAllInChildren<Button>(false);
    std::erase_if(buttons, [call](const Ref<Button>& button) {
        const auto isWanted = [call](const BoundCall& bound) { return IsBoundTo(bound, call); };
        return std::ranges::none_of(button->onClick.BoundCalls(), isWanted);
    });
    return buttons;
}

bool IsShowing(WindowName name) {
    const Ref<WindowBase> window = WindowManager::Instance().FindWindow(name);
    return window && window->GetObject().ActiveInHierarchy();
}

/// What keeps the player from the room for now; empty when nothing does.
std::string_view Hindrance() {
    // The first reason that applies is returned, and Settle puts it into its error. A missing room
    // counts as a hindrance too, so settling goes on until one is open.
    const UIRoot& root = UIRoot::Instance();
    if (Window_Chat::isOpen()) return "dialogue is showing";
    if (root.m_TapGuard && root.m_TapGuard->ActiveSelf()) return "taps are held just after a dialogue";
    if (root.m_UITouchGo->ActiveSelf()) return "UI touch is blocked";
    if (root.m_GameTouchGo->ActiveSelf()) return "scene touch is blocked";
    if (root.m_Transition->Enabled() || root._MissionTransion->Enabled()) return "the screen is covered";
    if (IsShowing(WindowName::Window_Transitions)) return "the chapter's pages are showing";
    if (Pilot::Room().empty()) return "no room is open";
    return {};
}

// Matches come in drawing order, so the search runs from the back to meet the one drawn last
// first. Those that cannot be reached are passed over; null when none is left.
Ref<Object> TopmostTappable(std::string_view path) {
    const List<Ref<Object>> matches = Player::FindAll(path);
    const auto found =
        std::find_if(matches.rbegin(), matches.rend(), [](const auto& match) { return Player::CanTap(*match); });
    return found == matches.rend() ? nullptr : *found;
}

}  // namespace

// UIRoot is checked first, so that MissionManager is not asked while there is no UI.
Ref<MissionBase> Pilot::Chapter() { return UIRoot::Existing() ? MissionManager::Instance().m_MissionNow : nullptr; }

// A current panel that is inactive counts as no room.
std::string Pilot::Room() {
    const Ref<MissionBase> chapter = Chapter();
    const Ref<PanelBase> room = chapter ? chapter->m_CurrentPanel : nullptr;
    return room && room->GetObject().ActiveInHierarchy() ? room->Name() : std::string();
}

// Both tests are needed: one asks the button itself, the other whether the pointer gets to it past
// whatever lies above.
Ref<Object> Pilot::ButtonFor(std::string_view call) {
    for (const Ref<Button>& button : ActiveButtonsFor(call)) {
        if (button->CanBePressed() && CanTap(button->GetObject())) return button->GetObject();
    }
    return {};
}

void Pilot::Look() {
    if (onView) onView();
}

// Makes a single attempt and does not wait for the button. onView runs before the tap, because the
// tap may close what is to be seen.
bool Pilot::TapIfThere(std::string_view call) {
    const Ref<Object> button = ButtonFor(call);
    if (!button) return false;
    Look();
    Tap(*button);
    return true;
}

// On timeout, PointOn is called for the error it raises about a covered button. The general error
// below is reached when no active button has this call, or when the pointer could reach those that
// have it.
void Pilot::PressButton(std::string_view call) {
    for (float waited = 0; !TapIfThere(call); waited += kGlanceTime) {
        if (waited > kShortPatience) {
            for (const Ref<Button>& button : ActiveButtonsFor(call))
                PointOn(button->GetObject());  // says what covers it
            Fail("no button for {} can be pressed", call);
        }
        Step(kGlanceFrames);
    }
}

void Pilot::WaitForTitle() {
    WaitUntil([] { return ButtonFor("Window_Start.Btn_Start") != nullptr; }, kShortPatience, "the title");
}

void Pilot::StartGame() {
    // What the title has to say first, about the saves, is read and acknowledged.
    for (float waited = 0; waited <= kShortPatience; waited += kGlanceTime) {
        // While the message box shows, Start is not tried. If the time runs out here, PressButton
        // below waits once more and raises the error.
        if (IsShowing(WindowName::Window_CW)) {
            TapIfThere("Window_CW.Btn_CWYes");
        } else if (const Ref<Object> start = ButtonFor("Window_Start.Btn_Start"); start && CanTap(*start)) {
            break;
        }
        Step(kGlanceFrames);
    }
    PressButton("Window_Start.Btn_Start");
    WaitUntil([] { return Chapter() || IsShowing(WindowName::Window_Notice); }, kShortPatience, "the chapter to open");
}

// True means "not quiet yet", whether something was tapped or merely has to pass, and makes Settle
// start its quiet time anew. False has one source: nothing was in the way and the phone is closed.
// The order of the steps matters, as later ones rely on earlier ones having found nothing to do.
bool Pilot::ClearOneObstacle() {
    const UIRoot& root = UIRoot::Instance();
    // As a player would, it lets the moment after a dialogue pass before it taps anything.
    if (root.m_TapGuard && root.m_TapGuard->ActiveSelf()) return true;
    // This counts as an obstacle for as long as it is active, even while its button cannot be
    // reached yet.
    if (root.m_MapImgAnimator && root.m_MapImgAnimator->GetObject().ActiveInHierarchy()) {
        Object& button = root.m_MapImgAnimator->GetObject().GetInChildren<Button>()->GetObject();
        if (CanTap(button)) Tap(button);
        return true;
    }
    // Topmost first. A message box is declined where it can be, so that nothing is deleted or bought by accident.
    for (const char* call :
         {"Window_CW.Btn_CWCancel", "Window_CW.Btn_CWYes", "Window_Appraise.Btn_Cancel", "Window_Chat.Btn_ContentClick",
          "Window_Transitions.Btn_Click", "UIRoot.CloseMidText", "BagCompoundGetItem.Btn_GetItem"}) {
        if (TapIfThere(call)) return true;
    }
    if (PhonePilot::FollowGuide(*this)) return true;
    // Nothing above could be tapped, so what is left, such as a fade or a touch block, has to end
    // by itself. The steps below therefore run with the room unhindered.
    if (!Hindrance().empty() || IsShowing(WindowName::Window_CW)) return true;
    if (TapIfThere("Window_Main.CloseWindowItemHint") || TapIfThere("Window_Tips.Btn_CloseWindow")) return true;
    if (PhonePilot::HasUnfinishedChat()) {
        PhonePilot::ReadChats(*this, leaning);
        return true;
    }
    // A phone without an unfinished chat still has to be closed, or the room would pass for quiet
    // with the phone open.
    if (!PhonePilot::IsPhoneOpen()) return false;
    PhonePilot::ClosePhone(*this);
    return true;
}

// At 12 looks a second, half a second takes about six quiet looks in a row, and one obstacle sets
// the count back to 0. The end page is tested before each look, so it stops the loop before
// anything on it is tapped.
void Pilot::Settle() {
    for (float waited = 0, quiet = 0; quiet < kQuietTime && !IsAtEndPage(); waited += kGlanceTime) {
        if (waited > kPatience) Fail("the game does not come to rest: {}", Hindrance());
        quiet = ClearOneObstacle() ? 0 : quiet + kGlanceTime;
        Step(kGlanceFrames);
    }
    Look();
}

// Each pass counts as half a second, however long its Settle takes, so a long dialogue does not
// use up the patience. The error comes after 41 passes, when the count reaches 20.5.
void Pilot::SettleUntil(const std::function<bool()>& condition, std::string_view what) {
    for (float waited = 0; !condition(); waited += kQuietTime) {
        if (waited > kShortPatience) Fail("waited in vain for {}", what);
        Settle();
    }
}

// A pop-up opened from the bag has a close button of its own and goes first. It also counts as
// open when ISInMainBg reports the main background.
bool Pilot::CloseTop() {
    const PopMgr& pops = PopMgr::Instance();
    if (!pops.OpenedBagPop && pops.ISInMainBg()) return false;
    PressButton(pops.OpenedBagPop ? "UIRoot.Btn_CloseBagPop" : "UIRoot.Btn_ClosePop");
    Settle();
    return true;
}

namespace {

/// The object that a tween's target or a call's owner belongs to; none for an owner that is not part of the scene.
const Object* ObjectOf(const Tracked* tracked) {
    if (const auto* object = dynamic_cast<const Object*>(tracked)) return object;
    if (const auto* component = dynamic_cast<const Component*>(tracked)) return &component->GetObject();
    return nullptr;
}

/// The first of them that lies within `root`.
const Object* FirstWithin(const std::vector<const Tracked*>& tracked, const Object& root) {
    for (const Tracked* each : tracked) {
        if (const Object* object = ObjectOf(each); object && object->IsWithin(root)) return object;
    }
    return nullptr;
}

}  // namespace

// Describes the first movement found, or returns an empty string at rest. Tweens, clips and
// scheduled calls are all asked, since one kind can be idle while another is still running or
// about to start the next part of a movement.
std::string Pilot::WhatMoves(const Object* root) {
    // Without a root, what is drawn: the services' own timers poll for ever and move nothing on screen.
    if (!root) root = &UIRoot::Instance().GetObject();
    // A call due later than this is a timer (a hint's, a dialogue's pause), not part of a movement under way.
    constexpr float kSoon = 1;
    if (const Object* target = FirstWithin(Tweens::EndingGoing(), *root))
        return fmt::format("a tween moves {}", target->Path());
    for (const Ref<ClipPlayer>& player : const_cast<Object&>(*root).GetAllInChildren<ClipPlayer>(false)) {
        // One held at speed 0 stands still, and one that loops never comes to rest.
        if (player->IsPlaying() && player->Speed() != 0 && !player->IsLooping())
            return fmt::format("{} plays a clip", player->GetObject().Path());
    }
    if (const Object* owner = FirstWithin(Scheduler::OwnersDueWithin(kSoon), *root))
        return fmt::format("a call is due for {}", owner->Path());
    return {};
}

// Unlike Settle, it taps nothing and raises no error: false says that something was still moving
// when the time was up. If all is at rest already, no frame is stepped.
bool Pilot::WaitForRest(const Object* root, float most) {
    for (float waited = 0; !WhatMoves(root).empty(); waited += kGlanceTime) {
        if (waited > most) return false;
        Step(kGlanceFrames);
    }
    return true;
}

// Sets running loops back to their start, so that the picture does not depend on the moment at
// which it is looked at. Just the clip time is changed, and the old one is noted for the
// destructor.
Pilot::LoopsHeld::LoopsHeld() {
    for (const Ref<ClipPlayer>& player : Object::SceneRoot().GetAllInChildren<ClipPlayer>(false)) {
        if (!player->IsPlaying() || player->Speed() == 0 || !player->IsLooping()) continue;
        m_Held.emplace_back(player, player->ClipTime());
        player->SetClipTime(0);
    }
}

// A player destroyed in the meantime has left an empty Ref and is skipped.
Pilot::LoopsHeld::~LoopsHeld() {
    for (const auto& [player, time] : m_Held) {
        if (player) player->SetClipTime(time);
    }
}

// Closes one layer per pass and settles after it, since closing may bring up dialogue. CloseTop is
// asked when neither of the two buttons can be tapped, and its false ends the loop. Eleven
// closings without an end raise the error.
void Pilot::ReturnToRoom() {
    constexpr int kDeepestStack = 10;
    Settle();
    for (int closed = 0; !IsAtEndPage(); ++closed) {
        if (closed > kDeepestStack) Fail("the close-ups do not close");
        if (TapIfThere("Window_Main.Btn_CloseBig") || TapIfThere("BagCompound.Btn_Close")) {
            Settle();
        } else if (!CloseTop()) {
            return;
        }
    }
}

// Settling between the tries clears away dialogue that covers the object. There are up to 40
// tries, each counted as half a second.
Object& Pilot::Reach(std::string_view path) {
    for (float waited = 0; waited < kShortPatience; waited += kQuietTime) {
        if (const Ref<Object> found = TopmostTappable(path)) return *found;
        Settle();
    }
    // These two raise the errors that say what is wrong with it.
    Object& object = Find(path);
    PointOn(object);
    return object;
}

void Pilot::TapAndSettle(std::string_view path) {
    Tap(Reach(path));
    Settle();
}

// Rolls one notch at a time and gives the list half a second to come to rest before testing again.
// The slot has to lie inside a ScrollView, whose centre is where the wheel is turned.
void Pilot::TapSlot(const std::string& item) {
    constexpr int kMostNotches = 40;
    const Ref<BagItem> slot = GameBase::Bag()->GetItemByName(item);
    if (!slot) Fail("the bag does not hold {}", item);
    const Vec2 middle = slot->GetObject().GetInParent<ScrollView>()->GetObject().ScreenCenter();
    for (int notches = 0; notches < kMostNotches && !CanTap(slot->GetObject()); ++notches) {
        // The list runs to the right or downwards, whichever way the bag lies.
        const Vec2 offset = slot->GetObject().ScreenCenter() - middle;
        // An offset of (200, 0) gives 200 and rolls by -1, towards the end of the list; (0, -200)
        // gives 200 as well. The opposite offsets give -200 and roll back by 1.
        Wheel(middle, offset.x - offset.y > 0 ? -1 : 1);
        Wait(kQuietTime);
    }
    Tap(slot->GetObject());
    Settle();
}

void Pilot::Select(const std::string& item) {
    if (!GameBase::Bag()->IsSelect(item)) TapSlot(item);
}

// The callback comes before the selection, so it sees the bag as it was.
void Pilot::Use(const std::string& item, std::string_view path) {
    if (beforeUse) beforeUse(item, path);
    Select(item);
    TapAndSettle(path);
}

void Pilot::Rub(const std::string& item, std::string_view path) {
    constexpr float kStroke = 12;
    Select(item);
    Object& picture = Reach(path);
    const Rect rect = picture.LocalToWorld().Bounds(picture.LocalRect());
    std::vector<Vec2> way{PointOn(picture)};
    // The list already holds one point, so the first row goes to min.x, the next to max.x, and so
    // on in a zigzag. Running up to one stroke past max.y covers the far edge: a height of 30
    // gives rows at 0, 12, 24 and 36.
    for (float y = rect.min.y; y < rect.max.y + kStroke; y += kStroke) {
        way.push_back(WorldToScreen({way.size() % 2 ? rect.min.x : rect.max.x, y}));
    }
    // The frames grow with the width, which keeps a step below 24 points sideways. A width of 240
    // gives 240 / 24 + 1 = 11 frames, or about 22 points each.
    DragAlong(way, static_cast<int>(rect.Size().x / (2 * kStroke)) + 1);
    Settle();
}

void Pilot::Combine(const std::string& mainItem, const List<std::string>& parts) {
    TapSlot(mainItem);
    for (const std::string& part : parts) TapSlot(part);
    // No Settle may come between these two presses: ClearOneObstacle taps Btn_GetItem as well, and
    // the second press would then wait in vain.
    PressButton("BagCompound.Btn_Compound");
    PressButton("BagCompoundGetItem.Btn_GetItem");
    Settle();
}

// The Ref shows whether the lock outlived the solver. If it did not, neither the wait for the key
// nor afterSolve takes place. It is tested again after the wait, which also runs frames that may
// destroy the lock.
void Pilot::Solve(LockBase& lock) {
    const Ref<LockBase> watched = lock;
    if (beforeSolve) beforeSolve(lock);
    Solvers::Solve(*this, lock);
    if (!watched) return;
    AwaitKey(*watched);
    if (afterSolve && watched) afterSolve(*watched);
}

void Pilot::Skip(LockBase& lock) {
    const Ref<LockBase> watched = lock;
    if (beforeSolve) beforeSolve(lock);
    Tap(Reach(lock.Name() + "/Skip"));
    AwaitKey(lock);
    if (afterSolve && watched) afterSolve(*watched);
}

void Pilot::AwaitKey(LockBase& lock) {
    // The condition holds its own copy of the key, because the lock may be destroyed while
    // settling goes on. The Settle after it deals with what the solved lock sets off.
    SettleUntil([key = lock.m_OpreationName] { return DataMgr::IsDo(key); }, "the key " + lock.m_OpreationName);
    Settle();
}

// The window alone is not proof, since it shows the chapter's pages too; a tappable Btn_Cancle
// marks the end page.
bool Pilot::IsAtEndPage() {
    return IsShowing(WindowName::Window_Transitions) && ButtonFor("Window_Transitions.Btn_Cancle");
}

void Pilot::LeaveEndPage() {
    constexpr float kVideoTime = 7;
    const Ref<MissionBase> ended = Chapter();
    Wait(1);  // the buttons fade in
    if (!TapIfThere("Window_Transitions.Btn_Close")) PressButton("Window_Transitions.Btn_Next");
    Wait(kVideoTime);
    // Optional: without a tappable AdClose after the wait, this step is left out.
    if (const Ref<Object> close = TopmostTappable("AdClose")) Tap(*close);
    // `ended` turns empty once the old chapter is destroyed, so leaving is noticed whatever comes
    // next.
    WaitUntil([&] { return !ended || IsShowing(WindowName::Window_Notice); }, kShortPatience, "the chapter to be left");
    Wait(2);
    Look();
}

}  // namespace Quenby
