// The real-name service's replies: a check's answer, the settings of the service and the list of holidays.

#include "Fuzz.h"
#include "online/auth/Authentication.h"
#include "online/auth/Pop_NonageTip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    const std::string text(Fuzz::Text(data, size));
    Fuzz::Refusable([&] { Authentication::Parse(text); });
    Fuzz::Refusable([&] { Authentication::ForLog(text); });
    Fuzz::Refusable([&] { HolidayAndNotRestDay::Read(text); });
    return 0;
}
