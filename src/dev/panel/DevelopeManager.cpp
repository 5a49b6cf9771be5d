/*
 * Sets up the log viewer and, in developer mode, the panel, then draws from one GUI hook either
 * the open panel or the small button that opens it. The open state is held by DevGUIRenderer, so
 * Open, Close and Toggle only pass a flag on to it.
 */
#include "dev/panel/DevelopeManager.h"

#include "core/lib/Tools.h"
#include "dev/panel/DevGUIRenderer.h"
#include "dev/panel/LogViewer.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Quenby::Develope {
namespace {

/// In the top bar, clear of the HUD's own buttons.
constexpr GuiRect kOpenButton{200, 14, 72, 48};
constexpr float kSlowest = 0.01f, kFastest = 100, kCrawl = 0.1f;

}  // namespace

void DevelopeManager::Init() {
    // Made ahead of the developer check, so the log is kept in either mode and OnGUI can count on
    // Find() giving a viewer.
    Object::Create(LogViewer::kName).Add<LogViewer>();
    if (!Tools::IsDev()) return;
    DevGUIRenderer::Init();
    Gui::AddHook({this, &DevelopeManager::OnGUI});
}

void DevelopeManager::Open() { DevGUIRenderer::ToggleVisible(true); }

void DevelopeManager::Close() { DevGUIRenderer::ToggleVisible(false); }

void DevelopeManager::Toggle() { DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen()); }

void DevelopeManager::OnGUI() {
    if (DevGUIRenderer::IsOpen()) return DevGUIRenderer::OnGUI();
    // The viewer is tested first, so the button is neither drawn nor pressed while the log covers
    // the screen.
    if (!LogViewer::Find()->IsShown() && Gui::Button(kOpenButton, "Dev")) Open();
}

void DevelopeManager::InitIfNeed() {
    // The flag is set before the routine starts, so a second call starts nothing.
    if (!std::exchange(Inited, true)) StartRoutine(AwaitCanInit());
}

Routine DevelopeManager::AwaitCanInit() {
    while (!canInit) co_await NextFrame{};
}

void DevelopeManager::LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type) const {
    if (type == LogLevel::Error && Tools::IsDev()) OnLogCallback("<color=red>" + condition + "</color>");
}

void DevelopeManager::EditorCheatUpdate() {
    if (Input::KeyWentDown(Key::Escape)) Instance();
    // The clamp cuts the last step short: 64 doubles to 100, not 128, and halving then gives 50.
    if (Input::KeyWentDown(Key{'.'})) Time::SetScale(std::clamp(Time::Scale() * 2, kSlowest, kFastest));
    if (Input::KeyWentDown(Key{','})) Time::SetScale(std::clamp(Time::Scale() / 2, kSlowest, kFastest));
    if (Input::KeyWentDown(Key{'/'})) Time::SetScale(1);
    if (Input::KeyWentDown(Key{'m'})) Time::SetScale(kCrawl);
}

}  // namespace Quenby::Develope
