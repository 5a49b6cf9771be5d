// The promotion service's list of our other games.

#include "Fuzz.h"
#include "sdk/promotion/Pop_SelfAD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    Fuzz::Refusable([&] { SelfADCfgs::Parse(std::string(Fuzz::Text(data, size))); });
    return 0;
}
