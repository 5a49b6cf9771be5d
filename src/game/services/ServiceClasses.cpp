/*
 * Registers the store, follow, gift-code and rating windows with ClassRegistry in a single call.
 */
#include "game/services/ServiceClasses.h"

#include "game/services/Pop_Rate.h"
#include "game/services/Window_Follow.h"
#include "game/services/Window_GiftKey.h"
#include "game/services/Window_Store.h"

namespace Quenby {

void RegisterServiceWindowClasses() { ClassRegistry::Add<Window_Store, Window_Follow, Window_GiftKey, Pop_Rate>(); }

}  // namespace Quenby
