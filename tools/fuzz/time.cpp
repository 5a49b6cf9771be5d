// The trusted-time replies: each HTTP source's body and an SNTP packet.

#include "Fuzz.h"
#include "online/time/HttpTimeClient.h"
#include "online/time/NTPTimeClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    const std::string_view body = Fuzz::Text(data, size);
    // Every parser gets the same body, whichever source it was written for.
    for (int (*parse)(std::string_view) :
         {&HttpTimeClient::Taobao_Parse, &HttpTimeClient::QQVideo_Parse, &HttpTimeClient::Suning_Parse,
          &HttpTimeClient::Quenby_Parse, &HttpTimeClient::Akamai_Parse}) {
        // Each call has a Refusable of its own, so a parser that refuses the body does not keep it
        // from the rest.
        Fuzz::Refusable([&] { parse(body); });
    }
    Fuzz::Refusable([&] { NTPTimeClient::ParseReply(body); });
    return 0;
}
