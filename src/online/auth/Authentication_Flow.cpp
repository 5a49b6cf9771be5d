/*
 * Leads the player from the privacy agreement to the real-name check and manages the layer that
 * the pop-ups stand on. Init skips all of it where no real-name user is needed; otherwise it
 * builds the layer, starts TapTap or the cloud fetch, and launches IFlow. That routine waits for
 * the agreement, then for the settings reply or a time-out, and then opens the check, through
 * TapTap or the game's own pop-ups. The flags, the layer and the list of open pop-ups live in one
 * Statics, reached through State. Pop-ups join by AddChild and leave by RmoveChild, which keep
 * that list and the layer's visibility in step.
 */
#include "online/auth/Authentication_Flow.h"

#include <memory>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "online/UserData.h"
#include "online/auth/AuthData.h"
#include "online/auth/AuthenticationRoot.h"
#include "online/auth/Pop_Authentication.h"
#include "online/auth/Pop_NonageTip.h"
#include "online/auth/Pop_PermissionsRequest.h"
#include "online/auth/TapTap.h"
#include "online/cloud/CosMgr.h"
#include "sdk/Platform.h"

namespace Quenby {
namespace {

constexpr double kSettingsWaitSeconds = 10;

struct Statics {
    Ref<Object> rootObject;
    bool isInit = false;
    Ref<AuthenticationRoot> root;
    Action privacyAgreementCB;
    bool isReqAuthenticationOk = false;
    bool isUseSelf = false;
    List<Ref<Object>> childList;
};

Statics& State() { return PerWorld<Statics>(); }

void FillFromCloud(const CosRet& result) {
    // Only a copy that can be read is taken in, and only that, or the storage's saying it has none, counts as
    // fetched; anything else is asked for again at the next start.
    const std::optional<UserData> cloud = result.IsSuc() ? UserData::ParseData() : std::nullopt;
    if (cloud) {
        const std::shared_ptr<UserData> record = UserData::GetData();
        // What this device already holds wins; the cloud's value is taken only for a field that is
        // absent or empty.
        const auto fill = [](std::optional<std::string>& mine, const std::optional<std::string>& theirs) {
            if ((!mine || mine->empty()) && theirs) mine = theirs;
        };
        fill(record->idName, cloud->idName);
        fill(record->idNumber, cloud->idNumber);
        fill(record->tkId, cloud->tkId);
        AuthData::SaveGetCosUserState();
    } else if (result.IsNotFound()) {
        AuthData::SaveGetCosUserState();
    } else {
        Log::w("The cloud copy of the user record could not be fetched; it is asked for again at the next start");
    }
}

Routine IFlow() {
    // Shared by the routine and the pop-up's callback, whichever lives longer. ShowPrivacyPop may
    // call back at once, in which case the first wait finds the flag already set.
    const auto agreed = std::make_shared<bool>(false);
    Authentication_Flow::ShowPrivacyPop(Unowned([agreed] {
        *agreed = true;
        // The flag is set before this call, so an exception from the completion action cannot
        // leave the routine waiting.
        try {
            State().privacyAgreementCB();
        } catch (const std::exception&) {
            // The flow goes on whatever the completion action does.
        }
    }));
    // Waits are named: a temporary that captures does not survive a suspension under this compiler.
    const Until agreement([agreed] { return *agreed; });
    co_await agreement;

    // Counted from the agreement, so time spent reading it does not use up the wait. Both times
    // are cut to whole seconds and the comparison is strict: from 100.9 the start is 100 and the
    // wait ends at 111, after 10.1 s; from 100.0 it lasts 11 s.
    const int start = static_cast<int>(Time::RealNow());
    const Until settingsOrTimeOut([start] {
        return static_cast<int>(Time::RealNow()) > start + kSettingsWaitSeconds || State().isReqAuthenticationOk;
    });
    co_await settingsOrTimeOut;
    Authentication_Flow::ShowAuthenticationPop({}, true);
}

}  // namespace

void Authentication_Flow::Init(Action endCall) {
    State().privacyAgreementCB = endCall;
    if (IsEn()) {
        endCall();
        return;
    }
    if (Platform::IsAndroid()) AuthData::SaveAgreement("1");
    // Must come before the routine is started, since that runs on the root component. It also sets
    // isInit, without which ShowMsg shows nothing.
    CreateRootTransform();
    const ChannelID channel = Tools::Channel();
    if (channel == ChannelID::TapTap || channel == ChannelID::IOS_CN) {
        TapTap::Instance().TapTapInit(AntiAddictionAsset::getTapTapClientID());
    } else {
        CheckGetUser();
    }
    State().root->StartRoutine(IFlow());
}

// More than a question: where no real-name user is needed, it also records the agreement and the
// authentication as done.
bool Authentication_Flow::IsEn() {
    if (AuthData::IsUseAuthUser()) return false;
    AuthData::SaveAgreement("1");
    AuthData::SaveAuthentication();
    return true;
}

bool Authentication_Flow::isAuth() { return Platform::IsGooglePlay() || AuthData::IsAuthenticationSuc(); }

// Eighteen counts as adult: 17 gives true, 18 false.
bool Authentication_Flow::isNonage() { return IdCard::AgeOf(AuthData::GetIDNumber()) < 18; }

// On the TapTap and IOS_CN channels this is true without looking for the app. Elsewhere the app
// must be installed and the TapTap client initialised.
bool Authentication_Flow::isTapTapInstalled() {
    const ChannelID channel = Tools::Channel();
    if (channel == ChannelID::TapTap || channel == ChannelID::IOS_CN) return true;
    return Tools::isAppInstalled("com.taptap") && TapTap::Instance().isInit;
}

void Authentication_Flow::CheckGetUser() {
    if (isTapTapInstalled() || AuthData::IsGetCosUser()) return;
    CosMgr::GetUser(Unowned([](const CosRet& result) { FillFromCloud(result); }));
}

void Authentication_Flow::ShowPrivacyPop(Action endCall, bool) {
    if (IsEn() || Platform::IsAndroid() || AuthData::IsAgreement()) {
        if (Platform::IsAndroid()) AuthData::SaveAgreement("1");
        endCall();
        return;
    }
    Pop_PermissionsRequest::Open(std::move(endCall));
}

void Authentication_Flow::ShowAuthenticationPop(Action endCall, bool showQuickService) {
    if (!AuthData::IsUseAuthUser()) {
        AuthData::SaveAuthentication();
        endCall();
        return;
    }
    // A verified minor does not leave here, but goes on to the steps below, where the notice for
    // minors can still open.
    if (isAuth() && !isNonage()) {
        Log::i("==如果已经实名过, 并且是成年,则直接跳过");
        endCall();
        return;
    }
    if (State().isUseSelf || !isTapTapInstalled()) {
        // The notice for minors is considered only after the real-name pop-up has called back, and
        // `endCall` runs after both, just before the layer is hidden.
        Pop_Authentication::IfNeedOpen(Unowned([endCall] {
                                           Pop_NonageTip::IfNeedOpen(Unowned([endCall] {
                                               endCall();
                                               DestroyRoot();
                                           }));
                                       }),
                                       showQuickService);
        return;
    }
    Log::i("==不是强制使用自家实名认证, 并且安装了TapTap");
    TapTap::Instance().TapTapAnti(endCall);
}

// An empty text keeps the wording that the template came with.
void Authentication_Flow::OpenAgeTip(const std::string& text) {
    const Shared<Template> pop = LoadBuiltin<Template>("Prefab/Pop_AgeTip");
    if (!pop) return;
    Object& object = pop->Instantiate();
    AddChild(object);
    if (!text.empty()) object.Get<Pop_AgeTip>()->m_Text->SetText(text);
}

void Authentication_Flow::ShowMsg(const std::string& msg) {
    if (State().isInit) AuthenticationToast::Show(ComplianceText::Localize(msg));
}

void Authentication_Flow::CreateRootTransform() {
    Statics& state = State();
    if (state.rootObject) return;
    Object& object = LoadBuiltin<Template>("Prefab/AuthenticationRoot")->Instantiate();
    object.SetName("AuthenticationRoot");
    state.rootObject = object;
    state.root = object.Get<AuthenticationRoot>();
    state.isInit = true;
}

// Builds the layer on first use and otherwise turns it back on, because it is only hidden when the
// last pop-up leaves.
Object& Authentication_Flow::RootTransform() {
    Statics& state = State();
    if (!state.rootObject) {
        CreateRootTransform();
    } else {
        state.root->SetActive(true);
    }
    return *state.rootObject;
}

void Authentication_Flow::AddChild(Object& pop) {
    Statics& state = State();
    const Ref<Object> ref(pop);
    // Adding a listed pop-up again changes nothing, so each has one entry and one removal is
    // enough.
    if (state.childList.Contains(ref)) return;
    Object& root = RootTransform();
    state.childList.push_back(ref);
    pop.SetParent(state.root->m_Content.Get());
    // Position and scale are relative to the parent, so they are set after the pop-up has been
    // moved under the content node.
    pop.SetLocalPosition({0, 0});
    pop.SetScale(1);
    state.root->SetActive(true);
    root.SetAsLastSibling();
}

Object& Authentication_Flow::AddChildFrom(std::string_view templatePath) {
    Object& pop = LoadBuiltin<Template>(templatePath)->Instantiate();
    AddChild(pop);
    return pop;
}

// The pop-up goes first, so `then` must not use it. If it was the last one the layer is hidden,
// and a pop-up opened by `then` shows it again through AddChild.
void Authentication_Flow::RemoveChildThen(Object& pop, Action then) {
    RmoveChild(pop);
    then();
}

void Authentication_Flow::RmoveChild(Object& pop) {
    Statics& state = State();
    // An object that was not in the list cannot hide the layer, though it is still destroyed
    // below.
    if (state.childList.Remove(Ref<Object>(pop)) && state.childList.empty()) DestroyRoot();
    std::erase_if(state.childList, [](const Ref<Object>& child) { return !child; });
    pop.Destroy();
}

// Hides the layer and keeps the object, so that RootTransform can show the same one again.
void Authentication_Flow::DestroyRoot(bool) {
    if (State().root) State().root->SetActive(false);
}

int Authentication_Flow::ChildCount() { return State().childList.Count(); }

bool Authentication_Flow::IsReqAuthenticationOk() { return State().isReqAuthenticationOk; }
// Ends IFlow's second wait before its time-out. Nothing here lowers the flag again, so a reply
// that comes before the agreement counts as well.
void Authentication_Flow::SetReqAuthenticationOk() { State().isReqAuthenticationOk = true; }
bool Authentication_Flow::IsUseSelf() { return State().isUseSelf; }
void Authentication_Flow::SetUseSelf(bool useSelf) { State().isUseSelf = useSelf; }

}  // namespace Quenby
