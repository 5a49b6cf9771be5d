/*
 * Prepares a run without a visible window and lets it take pictures. Both screenshot functions
 * draw through one offscreen window kept for each world.
 */
#include "drive/Headless.h"

#include "app/Game.h"
#include "drive/Player.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopWindow.h"

namespace Quenby {
namespace {

struct Easel {
    DesktopWindow window{"Quenby", DesktopWindow::Mode::Offscreen};
};

}  // namespace

void LoadHeadless(const Options& options, std::shared_ptr<Host> host) {
    WorldDisk().sync = false;
    Dispatcher::SetWaitsForLocalWork(true);
    Game::Load(options);
    Host::Install(host ? std::move(host) : std::make_shared<DesktopHost>(DesktopHost::Options{}));
}

void PaceForNetwork() {
    // With no request in flight this returns at once and the virtual clock runs unhindered;
    // otherwise the wait is given one frame's length.
    if (WebRequest::InFlight() > 0) WebRequest::WaitForActivity(Player::kFrame);
}

void SaveScreenshot(const std::string& path) { PerWorld<Easel>().window.SaveScreenshot(path); }

Bitmap Screenshot() { return PerWorld<Easel>().window.Screenshot(); }

}  // namespace Quenby
