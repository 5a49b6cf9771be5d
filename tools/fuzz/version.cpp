// The remote version record.

#include "Fuzz.h"
#include "online/remoteconfig/CheckVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    Fuzz::Refusable([&] {
        // Parse can also give nothing without raising an Error, so GetVersionInfo runs only on a
        // record that was really read.
        if (const auto infos = VersionInfos::Parse(std::string(Fuzz::Text(data, size)))) infos->GetVersionInfo();
    });
    return 0;
}
