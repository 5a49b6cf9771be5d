// The player's record file, encrypted or plain.

#include "online/UserData.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    Fuzz::Refusable([&] { UserData::Parse(Fuzz::Text(data, size)); });
    return 0;
}
