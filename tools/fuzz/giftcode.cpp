// The gift endpoint's answer.

#include "Fuzz.h"
#include "online/giftcode/GiftExchangeService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    // Text gives only a view of the fuzzer's bytes, so Read is handed a string copied from them.
    Fuzz::Refusable([&] { GiftExchangeService::Read(std::string(Fuzz::Text(data, size))); });
    return 0;
}
