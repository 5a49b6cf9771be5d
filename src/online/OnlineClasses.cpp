#include "online/OnlineClasses.h"

#include "engine/scene/Class.h"
#include "online/giftcode/GiftExchangeService.h"

namespace Quenby {

void RegisterOnlineClasses() { ClassRegistry::Add<GiftExchangeService>(); }

}  // namespace Quenby
