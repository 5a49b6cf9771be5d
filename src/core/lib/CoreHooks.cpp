/*
 * Gives the seven function hooks a default, so that each can be called before anything else has
 * been assigned to it.
 */
#include "core/lib/CoreHooks.h"

#include "core/lib/Singleton.h"
#include "engine/time/Time.h"
#include "host/Host.h"

namespace Quenby {

// The start moment is worked out once and captured: device time 1000 after 40 s of run gives 960
// at each call.
CoreHooks::CoreHooks()
    : gameManagerObject([]() -> Object& { return *MonoSingletonCreator::FindObjectAtPath("[MonoSingelton]", true); }),
      ntpServerTime([start = static_cast<std::int64_t>(Time::DeviceTime() - Time::RealNow())] { return start; }),
      isGetServerTime([] { return false; }),
      utcOffset([] { return Host::Current().UtcOffsetAt(static_cast<std::int64_t>(Time::DeviceTime())); }),
      startCount([] { return 0; }),
      gameTotalTime([] { return 0; }),
      analyticsDeviceId([] { return Host::Current().DeviceUniqueIdentifier(); }) {}

}  // namespace Quenby
