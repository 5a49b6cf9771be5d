// An asset bundle as it arrives from a download: a damaged one is a failed load.

#include "engine/assets/Bundle.h"
#include "Fuzz.h"
#include "engine/assets/TextAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    Fuzz::Refusable([&] {
        const std::shared_ptr<Bundle> bundle = Bundle::OpenBytes("fuzz", Fuzz::ZipFrom(Fuzz::Text(data, size)));
        for (const std::string& name : bundle->AssetNames(TextAsset::kKind)) {
            Fuzz::Refusable([&] { bundle->Load<TextAsset>(name); });
        }
    });
    return 0;
}
