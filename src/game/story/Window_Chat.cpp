/*
 * Plays dialogue paragraphs in one window, one at a time. StartChat, ChargeStartChat and
 * ReplayUnread hand requests to Submit, which queues them; PlayNextWaiting takes the front one
 * when nothing is showing and passes it to Begin. From then on taps lead through Advance and
 * ShowLine until the lines run out, when Close runs the finish actions and starts the next
 * request. Queue, actions and the showing paragraph live in Statics, outside the window. Skim
 * handles a quit: it notes where reading stopped, then closes.
 */
#include "game/story/Window_Chat.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/EventCenter.h"
#include "core/lib/Extension.h"
#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Typing.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "sdk/ads/AdManager.h"

namespace Quenby {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;

/// Where each side's portrait stands while it speaks, and while it does not.
constexpr Vec2 kOnStage[] = {{-40, -330}, {40, -330}};
constexpr Vec2 kOffStage[] = {{-200, -330}, {200, -330}};
constexpr float kSpeakingScale = 1.1f;
constexpr float kSilentScale = 0.9f;
constexpr Color kSilentTint{0.5f, 0.5f, 0.5f, 1};

constexpr float kPlateMargin = 60;
constexpr float kPlateGrowTime = 0.1f;
constexpr float kTouchGrace = 0.1f;
/// How long after the last line taps reach nothing below the dialogue: about a quick double tap.
constexpr float kTapGuardSeconds = 0.4f;
constexpr float kCursorLow = -50;
constexpr float kCursorBounceTime = 0.5f;

std::string WatchKey(const std::string& paragraphId) { return "WatchChat" + paragraphId; }

/// The chapter's paragraphs that a quit ended unread: "id:line", joined by ",".
constexpr const char* kUnreadKey = "UnreadChats";

struct Unread {
    std::string paragraphId;
    int line = 0;
};

// "7:2,9:0" gives paragraph 7 from line index 2 and paragraph 9 from 0. The split is at the last
// colon, so an id may hold colons but no comma. Entries without a colon, or with a line that is no
// number or below 0, are dropped.
List<Unread> ReadUnread() {
    List<Unread> unread;
    for (const std::string& entry : Split(DataMgr::GetString(kUnreadKey), ",")) {
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos) continue;
        const std::optional<int> line = TryParseInt(entry.substr(colon + 1));
        if (line && *line >= 0) unread.push_back({entry.substr(0, colon), *line});
    }
    return unread;
}

void WriteUnread(const List<Unread>& unread) {
    std::string joined;
    for (const Unread& entry : unread)
        joined += fmt::format("{}{}:{}", joined.empty() ? "" : ",", entry.paragraphId, entry.line);
    if (joined != DataMgr::GetString(kUnreadKey)) DataMgr::SaveDo(kUnreadKey, joined);
}

Ref<Window_Chat> FindChatWindow() { return WindowManager::Instance().FindWindow<Window_Chat>(WindowName::Window_Chat); }

void TintPortrait(const Ref<Image>& portrait, Color color, float seconds) {
    Tweens::Kill(portrait);
    if (portrait->GetSprite()) {
        Tweens::Tint(portrait, color, seconds);
    } else {
        portrait->SetColor(Color::Clear());
    }
}

}  // namespace

struct Window_Chat::Request {
    std::string paragraphId;
    bool isSave = false;
    /// Whether it counts for isOpen.
    bool fromStartChat = false;
    List<Action> finishActions;
    // An index into ChatIDS; a replay starts here, other requests at 0.
    int firstLine = 0;
    bool isReplay = false;
};

struct Window_Chat::Statics {
    List<Action> m_FinishedCallBack;
    bool isOpen = false;
    /// The paragraph on screen, from its start to its Close.
    std::optional<std::string> showing;
    List<Request> waiting;
};

void Window_Chat::Describe(Class<Window_Chat, WindowBase>& c) {
    c.Field("m_ChImages", &Window_Chat::m_ChImages)
        .Field("m_ChPar", &Window_Chat::m_ChPar)
        .Field("m_ChNameTexts", &Window_Chat::m_ChNameTexts)
        .Field("m_ChNameBgTrans", &Window_Chat::m_ChNameBgTrans)
        .Field("m_ContentText", &Window_Chat::m_ContentText)
        .Field("m_CursorTrans", &Window_Chat::m_CursorTrans)
        .Field("m_BtnText", &Window_Chat::m_BtnText)
        .Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed)
        .Field("m_TouchInterval", &Window_Chat::m_TouchInterval)
        .Method("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
}

Ref<Window_Chat> Window_Chat::StartChat(const std::string& paragraphId, Action finishedCallBack, bool isSave) {
    // An unknown id does not stall the caller: the callback runs at once and null is returned.
    if (!GameDataManager::GetChatData(paragraphId)) {
        LogWarning("=====没有对话ID=====:{}", paragraphId);
        UIRoot::Instance().ShowTop("没有对话_ID:" + paragraphId);
        finishedCallBack();
        return nullptr;
    }
    return Submit({paragraphId, isSave, true, {std::move(finishedCallBack)}});
}

// True means the paragraph was lined up, not that it has been read. Without isSave no watched mark
// is left, so the same id can be accepted again later.
bool Window_Chat::ChargeStartChat(const std::string& paragraphId, bool isSave) {
    if (GameDataManager::GetOpreationData(WatchKey(paragraphId)) || !GameDataManager::GetChatData(paragraphId)) {
        return false;
    }
    // It counts as watched only once it has ended, and is not to be lined up again before that.
    const Statics& statics = PerWorld<Statics>();
    const auto isSame = [&](const Request& request) { return request.paragraphId == paragraphId; };
    if (statics.showing == paragraphId || std::ranges::any_of(statics.waiting, isSame)) return false;

    Submit({paragraphId, isSave, false, {}});
    return true;
}

// The newest waiting request gets the action, otherwise the paragraph on screen. With nothing
// showing or waiting, the action stays until the next Close, unless a StartChat paragraph begins
// first and clears the list.
void Window_Chat::SetFinishCallBack(Action finishedCallBack) {
    Statics& statics = PerWorld<Statics>();
    List<Action>& actions = statics.waiting.empty() ? statics.m_FinishedCallBack : statics.waiting.back().finishActions;
    actions.push_back(std::move(finishedCallBack));
}

bool Window_Chat::isOpen() { return PerWorld<Statics>().isOpen; }

void Window_Chat::Abandon() {
    // Reset before Close, which then finds nothing showing: no mark is saved, no finish action
    // runs and no waiting paragraph starts.
    PerWorld<Statics>() = {};
    if (const Ref<Window_Chat> window = FindChatWindow()) window->Close();
}

// Entries stay in the save until their replay closes, so one still waiting at the next quit is
// kept. Those whose paragraph is unknown or whose line lies past its end are passed over.
void Window_Chat::ReplayUnread() {
    for (const Unread& entry : ReadUnread()) {
        const Config_ChatDataInfo* paragraph = GameDataManager::GetChatData(entry.paragraphId);
        if (!paragraph || entry.line >= paragraph->ChatIDS.Count()) continue;
        Submit({.paragraphId = entry.paragraphId, .firstLine = entry.line, .isReplay = true});
    }
}

Ref<Window_Chat> Window_Chat::Submit(Request request) {
    PerWorld<Statics>().waiting.push_back(std::move(request));
    PlayNextWaiting();
    return FindChatWindow();
}

void Window_Chat::PlayNextWaiting() {
    Statics& statics = PerWorld<Statics>();
    if (statics.showing || statics.waiting.empty()) return;
    const Request request = statics.waiting.front();
    statics.waiting.RemoveAt(0);

    const auto window = WindowManager::Instance().OpenWindow<Window_Chat>(WindowName::Window_Chat);
    // A StartChat paragraph drops actions left from before; the other kinds add to them.
    if (request.fromStartChat) statics.m_FinishedCallBack.clear();
    for (const Action& action : request.finishActions) statics.m_FinishedCallBack.push_back(action);
    statics.isOpen = request.fromStartChat;
    statics.showing = request.paragraphId;
    window->Begin(request);
}

void Window_Chat::Init(WindowName name) {
    WindowBase::Init(name);
    // Built once and kept by SetAutoKill(false), so that ShowFirstLine can play it and ClearStage
    // pause it for one paragraph after another. It must exist before ClearStage below.
    m_CursorBounce = Tweens::MoveAnchoredY(m_CursorTrans, kCursorLow, kCursorBounceTime)
                         .SetEase(Ease::Linear)
                         .SetLoops(kEndless, LoopType::Yoyo)
                         .SetAutoKill(false)
                         .Pause();
    RefreLanguage();
    EventCenter::AddEvent(this, kRefreshLanguage, {this, &Window_Chat::RefreLanguage});
    ClearStage();
}

void Window_Chat::OnDestroy() { EventCenter::RemoveEvent(this); }

void Window_Chat::RefreLanguage() {
    if (m_BtnText) SetText(m_BtnText, "120");
}

void Window_Chat::Begin(const Request& request) {
    m_ParagraphId = request.paragraphId;
    // The data is known to exist here, since StartChat, ChargeStartChat and ReplayUnread turn
    // unknown ids away before Submit.
    m_TextsId = GameDataManager::GetChatData(request.paragraphId)->ChatIDS;
    m_IsSave = request.isSave;
    m_NowIndex = m_FirstIndex = request.firstLine;
    m_IsReplay = request.isReplay;
    m_LastRole.clear();
    m_UnderWay = UnderWay::Begin(*this, m_IsSave ? WatchKey(m_ParagraphId) : std::string(), {this, &Window_Chat::Skim});
    StartRoutine(ShowFirstLine());
    AdManager::Instance().HideBannerAd();
}

Routine Window_Chat::ShowFirstLine() {
    m_CursorBounce.Play();
    co_await NextFrame{};
    // Taps are ignored until this is set, so none can advance before the first line is up.
    m_IsBegin = true;
    Advance();
}

// The order of the checks matters: a tap during typing finishes the line even while TouchEnable is
// false, but a tap on a finished line counts only after the delay set in ShowLine.
void Window_Chat::Btn_ContentClick() {
    if (!m_IsBegin) return;
    if (m_IsTypeWord) return Tweens::Complete(m_ContentText);
    if (!TouchEnable) return;
    SoundManager::PlayBtnClick();
    // The tap that ends the paragraph, and a quick second one, must not reach the button that lay under the box.
    if (m_NowIndex >= m_TextsId.Count()) UIRoot::Instance().GuardTaps(kTapGuardSeconds);
    Advance();
}

void Window_Chat::Advance() {
    // m_NowIndex is the line to show next, so it equals the count while the last line is on
    // screen, and the following tap closes.
    if (m_NowIndex < m_TextsId.Count()) {
        ShowLine();
    } else {
        Close();
    }
}

// The role of the first line shown takes the left and every other role the right. With speakers A,
// B, C, both B and C use the right: B leaves, then C enters there. A change of speaker waits for
// the old one's exit; the same speaker just gets the new portrait.
void Window_Chat::ShowLine() {
    TouchEnable = false;
    std::string name, role, pictureId, face;
    const std::string line = LanguageManager::GetChatText(m_TextsId[m_NowIndex], name, role, pictureId, face);
    const bool isFirst = m_NowIndex == m_FirstIndex;
    if (isFirst) m_FirstRole = role;
    const int side = SideOf(role);

    const Shared<Sprite> portrait = pictureId.empty() ? nullptr : AssetBundleManager::GetSprite(pictureId + "_" + face);
    if (isFirst || role == m_LastRole) {
        Enter(side, portrait);
    } else {
        Exit(SideOf(m_LastRole), {this, [this, side, portrait] { Enter(side, portrait); }});
    }
    // The exit above lasts m_TouchInterval, so the extra kTouchGrace lets the next speaker begin
    // to enter before a tap can bring another line.
    m_TouchDelay = After(m_TouchInterval + kTouchGrace, [this] { TouchEnable = true; });

    ShowName(side, name);
    m_IsTypeWord = true;
    TypeOut(m_ContentText, line, m_PerWordSpeed).OnComplete({this, [this] { m_IsTypeWord = false; }});
    ++m_NowIndex;
    m_LastRole = role;
}

int Window_Chat::SideOf(const std::string& role) const { return role == m_FirstRole ? kLeft : kRight; }

// Tint, scale and position are tweens on three targets: the image, its object and the parent. Each
// is killed before its successor starts, so an unfinished exit does not pull against the entry.
void Window_Chat::Enter(int side, const Shared<Sprite>& portrait) {
    const Ref<Image>& image = m_ChImages[side];
    image->SetSprite(portrait);
    TintPortrait(image, Color::White(), m_TouchInterval);
    Tweens::Kill(image->GetObject());
    Tweens::Scale(image->GetObject(), kSpeakingScale, m_TouchInterval).SetEase(Ease::InQuad);
    Tweens::Kill(m_ChPar[side]);
    Tweens::MoveLocal(m_ChPar[side], kOnStage[side], m_TouchInterval).SetEase(Ease::OutCubic);
}

void Window_Chat::Exit(int side, Action then) {
    const Ref<Image>& image = m_ChImages[side];
    TintPortrait(image, kSilentTint, m_TouchInterval);
    CollapsePlate(side);
    Tweens::Kill(image->GetObject());
    Tweens::Scale(image->GetObject(), kSilentScale, m_TouchInterval).SetEase(Ease::Linear).OnComplete(then);
    Tweens::Kill(m_ChPar[side]);
    Tweens::MoveLocal(m_ChPar[side], kOffStage[side], m_TouchInterval).SetEase(Ease::OutQuad);
}

void Window_Chat::ShowName(int side, const std::string& name) {
    m_ChNameTexts[side]->SetText(name);
    if (name.empty()) return CollapsePlate(side);
    const Ref<Object>& plate = m_ChNameBgTrans[side];
    const float width = m_ChNameTexts[side]->PreferredWidth() + kPlateMargin;
    Tweens::SizeDelta(plate, {width, plate->SizeDelta().y}, kPlateGrowTime);
}

void Window_Chat::CollapsePlate(int side) {
    const Ref<Object>& plate = m_ChNameBgTrans[side];
    Tweens::Kill(plate);
    plate->SetSizeDelta({0, plate->SizeDelta().y});
}

// Leaves both portraits clear and off stage with no tween or touch delay pending, which Begin
// relies on, as it resets no visuals itself.
void Window_Chat::ClearStage() {
    m_CursorBounce.Pause();
    m_TouchDelay.Cancel();
    Tweens::Kill(m_ContentText);
    m_ContentText->SetText({});
    for (const int side : {kLeft, kRight}) {
        const Ref<Image>& image = m_ChImages[side];
        Tweens::Kill(image);
        Tweens::Kill(image->GetObject());
        Tweens::Kill(m_ChPar[side]);
        image->SetSprite(nullptr);
        image->SetColor(Color::Clear());
        m_ChNameTexts[side]->SetText({});
        CollapsePlate(side);
        m_ChPar[side]->SetAnchoredPosition(kOffStage[side]);
    }
}

// With m_NowIndex at 4, the line at index 3 is on screen and 3 is noted. A replay of "7:2" stopped
// at 4 saves "7:2,7:4", and Close then removes the first, leaving "7:4".
void Window_Chat::Skim() {
    // The line on screen counts as unread: the quit may have come the moment it appeared.
    const int stoppedAt = m_IsBegin ? std::max(m_NowIndex - 1, m_FirstIndex) : m_FirstIndex;
    List<Unread> unread = ReadUnread();
    unread.push_back({m_ParagraphId, stoppedAt});
    WriteUnread(unread);
    Close();
}

void Window_Chat::Close() {
    Statics& statics = PerWorld<Statics>();
    statics.isOpen = false;
    // Taking `showing` here tells a real end from a Close with nothing on screen, and frees the
    // place so that an action's StartChat can play at once.
    const bool wasShowing = std::exchange(statics.showing, std::nullopt).has_value();
    if (wasShowing && m_IsSave) GameDataManager::SaveOperationData(WatchKey(m_ParagraphId));
    if (wasShowing && std::exchange(m_IsReplay, false)) {
        // The first of its name: one that a quit noted again just now comes after it.
        List<Unread> unread = ReadUnread();
        const auto read = std::ranges::find(unread, m_ParagraphId, &Unread::paragraphId);
        if (read != unread.end()) unread.erase(read);
        WriteUnread(unread);
    }
    UnderWay::End(m_UnderWay, wasShowing && m_IsSave);
    m_FirstRole.clear();
    m_IsBegin = m_IsTypeWord = false;
    ClearStage();
    // The window closes before the actions run, since one of them may open it again for its own
    // paragraph.
    WindowBase::Close();

    // Taken first, since an action may well start the next paragraph, with an action of its own.
    const List<Action> actions = std::exchange(statics.m_FinishedCallBack, {});
    for (const Action& action : actions) action.CallGuarded();
    PlayNextWaiting();
}

}  // namespace Quenby
