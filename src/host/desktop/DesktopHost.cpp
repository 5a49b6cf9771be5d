/*
 * Carries out the game's requests to its device through SDL, or only logs them when there is no
 * window. Alerts take a detour: ShowAlert and ShowPrivacyDialog queue a Dialog through Open, Tick
 * takes one from the queue, and Run shows it and posts the pressed button back as a message.
 * Analytics events become lines in a file under the data folder's logs, together with the globals
 * set so far. The crash hook and the ads are made on first request and kept for the host's
 * lifetime.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"
#include "host/desktop/LocalReports.h"
#include "host/desktop/PlaceholderAds.h"

namespace Quenby {
namespace {

std::string LogFile(std::string_view name) { return Files::Join(Files::Join(Folders::Data(), "logs"), name); }

}  // namespace

// The backup path is fixed here from Folders::Data(), which is why the data folder must be open
// first. The clock's lambda captures nothing, so it does not depend on this object's lifetime.
DesktopHost::DesktopHost(Options options) : m_Options(options), m_Backups(Files::Join(Folders::Data(), "backups")) {
    if (!m_Options.hasWindow) return;
    Time::SetDeviceTimeSource(
        [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); });
}

// Defined here because the header only declares CrashHook and PlaceholderAds, and a unique_ptr
// needs the complete type to delete its object.
DesktopHost::~DesktopHost() = default;

void DesktopHost::ShowAlert(Text title, Text message, Text button1, Text button2) {
    Dialog dialog{title, message, {button1}, "AlertCallBack"};
    // An empty second label means an alert with one button, whose answer can then only be "1".
    if (!button2.empty()) dialog.buttons.push_back(button2);
    Open(std::move(dialog));
}

void DesktopHost::ShowPrivacyDialog(Text title, Text content, Text protocol, Text buttonText) {
    Open({title, content + "\n\n" + protocol, {buttonText}, "PrivacyCall"});
}

void DesktopHost::Open(Dialog dialog) {
    if (m_Options.hasWindow) {
        // A dialog holds the game still, so it waits until this frame and its saves are complete.
        m_Dialogs.push_back(std::move(dialog));
    } else {
        LogInfo("Alert, not shown without a window: {}: {}", dialog.title, dialog.message);
    }
}

void DesktopHost::Tick() {
    if (m_Dialogs.empty()) return;
    // Taken off the queue before it is shown, so it appears once even if showing it fails. Further
    // dialogs wait for later ticks, one for each.
    const Dialog dialog = std::move(m_Dialogs.front());
    m_Dialogs.erase(m_Dialogs.begin());
    Run(dialog);
}

void DesktopHost::Run(const Dialog& dialog) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : dialog.buttons) {
        // Ids count from 1 in the order of the labels, which leaves 0 free to mean that nothing
        // was pressed. The text pointers point into the dialog's own strings, so it must outlive
        // the box.
        buttons.push_back({.buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = dialog.title.c_str(),
                                 .message = dialog.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    // Blocks until the box is closed. Closing it without a button leaves no positive id, and then
    // no answer is posted.
    if (SDL_ShowMessageBox(&box, &pressed) < 0) {
        LogWarning("Alert, not shown ({}): {}: {}", SDL_GetError(), dialog.title, dialog.message);
    } else if (pressed > 0) {
        Messages().Post(HostMessages::kSdkObject, dialog.answer, std::to_string(pressed));
    }
}

void DesktopHost::AlertBeforeStart(const std::string& message) {
    // Return and Escape both press the only button, so the box can be dismissed from the keyboard.
    const SDL_MessageBoxButtonData ok{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 1,
        .text = "OK"};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .window = nullptr,
                                 .title = "Quenby cannot start",
                                 .message = message.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &ok};
    int pressed = 0;
    // Standard error has said it already, so a failure here has nothing to add.
    SDL_ShowMessageBox(&box, &pressed);
}

void DesktopHost::ShowProgressDialog(Text title, Text message) {
    LogInfo("Waiting: {} {}", title, message);
    SetBusy(true);
}

void DesktopHost::HideProgressDialog() { SetBusy(false); }

void DesktopHost::SetBusy(bool busy) {
    // Freeing the cursor that is in use brings back the usual one.
    m_BusyCursor.reset();
    // Without a window, or if SDL has no such cursor, the usual one stays and nothing is held.
    SDL_Cursor* cursor = busy && m_Options.hasWindow ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT) : nullptr;
    if (!cursor) return;
    m_BusyCursor.reset(cursor, [](SDL_Cursor* made) {
        // SDL frees its cursors itself when the video subsystem shuts down, so a host that
        // outlives the window must not free this one again.
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeCursor(made);
    });
    SDL_SetCursor(cursor);
}

bool DesktopHost::IsWebAddress(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    // Blanks and control characters are refused anywhere in the address, not just at its start.
    if (std::ranges::any_of(url, isBlankOrControl)) return false;
    // A scheme is the same in any case.
    std::string start(url.substr(0, 8));
    std::ranges::transform(start, start.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (start.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

bool DesktopHost::OpenUrl(Text url) {
    if (!IsWebAddress(url)) {
        LogWarning("Link not opened, since it is no web address: \"{}\"", UrlForLog(url));
        return false;
    }
    if (!m_Options.hasWindow) {
        LogInfo("Link, not opened without a window: {}", UrlForLog(url));
        return false;
    }
    // The address reaches the desktop's opener as one argument, with no command line built from it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("Link not opened ({}): {}", SDL_GetError(), UrlForLog(url));
    return false;
}

void DesktopHost::CopyTextToClipboard(Text text) {
    if (!m_Options.hasWindow) {
        LogInfo("Text of {} bytes, not copied without a window", text.size());
    } else if (SDL_SetClipboardText(text.c_str()) < 0) {
        LogWarning("The text was not copied: {}", SDL_GetError());
    }
}

bool DesktopHost::IsInForeground() {
    SDL_Window* window = m_Options.hasWindow ? SDL_GL_GetCurrentWindow() : nullptr;
    // Having no window counts as being in the foreground, so a run without one is not taken for a
    // paused game.
    return !window || !(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void DesktopHost::SetKeepAwake(bool keepAwake) {
    if (m_Options.hasWindow) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::OpenNotificationSetting() { LogInfo("The desktop game sends no notifications"); }

void DesktopHost::RequestPermissions(Text permissions) {
    LogInfo("The desktop has no permissions to ask for: {}", permissions);
}

void DesktopHost::InitAnalytics(Text appId, Text channelId) {
    LogInfo("Analytics events are written to {} and sent nowhere", LogFile("analytics.jsonl"));
    // There is no service to wait for, so success is reported at once.
    Messages().Post(HostMessages::kCallBackObject, "onTalkingDataIntSuc");
}

void DesktopHost::OnAnalyticsEvent(Text eventId, const Value& parameters) {
    Value record(Value::Members{
        {"time", static_cast<std::int64_t>(Time::DeviceTime())}, {"event", eventId}, {"parameters", parameters}});
    // The globals are written as they stand at this event; later changes do not alter lines
    // already in the file.
    if (!m_AnalyticsGlobals.empty()) record.Set("globals", m_AnalyticsGlobals);
    AppendReportLine(LogFile("analytics.jsonl"), WriteJson(record));
}

void DesktopHost::SetAnalyticsGlobal(Text key, const Value& value) {
    // The members are a plain list, so the old entry goes first to keep each key unique. A key
    // that is set again moves to the end.
    RemoveAnalyticsGlobal(key);
    m_AnalyticsGlobals.emplace_back(key, value);
}

void DesktopHost::RemoveAnalyticsGlobal(Text key) {
    std::erase_if(m_AnalyticsGlobals, [&key](const auto& member) { return member.first == key; });
}

void DesktopHost::InitSelfCrash() {
    // Repeated calls, including those through InitCrashReports, keep the first hook.
    if (!m_CrashHook) m_CrashHook = std::make_unique<CrashHook>(LogFile("crash.log"), "Quenby " + AppVersion());
}

void DesktopHost::TestCrash() {
    LogWarning("Crashing, as asked");
    std::abort();
}

AdMediation* DesktopHost::Mediation() {
    if (!m_Ads) m_Ads = std::make_unique<PlaceholderAds>();
    // The host keeps ownership; the pointer is valid for as long as the host lives.
    return m_Ads.get();
}

List<TimeSample> DesktopHost::ReadTimeSources() {
    // An empty list means that the host supplies no samples of its own and the configured sources
    // are to be used.
    if (TimeSources::AreConfigured()) return {};
    LogInfo("No time source is configured: two in-process sources read the device's clock instead");
    // Read once, so both samples carry the same second and cannot disagree.
    const auto now = static_cast<std::int64_t>(Time::DeviceTime());
    return {{"device clock 1", now}, {"device clock 2", now}};
}

}  // namespace Quenby
