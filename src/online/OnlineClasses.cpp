#include "online/OnlineClasses.h"

#include "engine/scene/Class.h"
#include "online/giftcode/GiftExchangeService.h"
#include "online/remoteconfig/CheckVersion.h"
#include "sdk/promotion/Pop_SelfAD.h"

namespace Quenby {

void RegisterOnlineClasses() { ClassRegistry::Add<GiftExchangeService, CheckVersion, Pop_SelfAD>(); }

}  // namespace Quenby
