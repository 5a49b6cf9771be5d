// The cloud key service's reply.

#include "online/cloud/CosToken.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    // The request and the reason are made anew for each input, so nothing one reply fills in
    // reaches the next.
    Fuzz::Refusable([&] {
        CosArgs request;
        std::string why;
        CosToken::ReadReply(std::string(Fuzz::Text(data, size)), 1'700'000'000, request, why);
    });
    return 0;
}
