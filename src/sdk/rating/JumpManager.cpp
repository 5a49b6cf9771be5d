/*
 * Looks up a page's address in the settings, by page kind and channel name, and hands it to the
 * host to open. The answer is the host's own, or false when the channel is not listed or has no
 * address.
 */
#include "sdk/rating/JumpManager.h"

#include "core/lib/Tools.h"
#include "engine/base/Logging.h"
#include "host/Host.h"
#include "host/Settings.h"

namespace Quenby {
namespace {

bool OpenPage(std::string_view pages, const List<ChannelID>& channelsWithOne) {
    // The list decides before the settings do: an address configured for a channel outside it is
    // not even read.
    if (!channelsWithOne.Contains(Tools::Channel())) return false;
    const std::string address = Settings::Text(fmt::format("links.{}.{}", pages, JumpManager::channel()));
    return !address.empty() && Host::Current().OpenUrl(address);
}

}  // namespace

std::string JumpManager::channel() { return Tools::GetChannelStr(); }

bool JumpManager::Dz() {
    LogInfo("渠道 : {}", channel());
    return OpenPage("storePage", {ChannelID::M4399, ChannelID::GooglePlay, ChannelID::HYKB, ChannelID::TapTap});
}

bool JumpManager::MoreGame() {
    return OpenPage("developerPage", {ChannelID::HYKB, ChannelID::TapTap, ChannelID::GooglePlay});
}

bool JumpManager::HasMoreGame() { return Tools::Channel() == ChannelID::HYKB || Tools::Channel() == ChannelID::TapTap; }

}  // namespace Quenby
