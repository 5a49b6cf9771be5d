// A zip file as the backup restore and the cloud download unpack it: nothing may be written outside the folder,
// and a damaged archive changes nothing.

#include <filesystem>

#include "Fuzz.h"
#include "core/lib/ZipHelper.h"
#include "engine/io/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    namespace fs = std::filesystem;
    Fuzz::Sandbox& sandbox = Fuzz::Sandbox::Get();
    const std::string zipPath = sandbox.Write("input.zip", Fuzz::ZipFrom(Fuzz::Text(data, size)));
    const fs::path base = sandbox.Folder() + "/unpacked";
    const fs::path target = base / "inner";
    fs::remove_all(base);
    fs::create_directories(target);

    Fuzz::Refusable([&] {
        const ZipReader zip(zipPath);
        for (std::size_t index = 0; index < zip.Names().size(); ++index) Fuzz::Refusable([&] { zip.Read(index); });
    });

    std::optional<bool> unpacked;
    Q_SDK::ZipHelper::UnZip(zipPath, target.string(), Unowned([&](bool ok, const std::string&) { unpacked = ok; }));
    if (!unpacked) std::abort();
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const fs::path relative = entry.path().lexically_relative(target);
        if (relative.empty() || *relative.begin() == "..") std::abort();  // written outside the folder
    }
    if (!*unpacked && !fs::is_empty(target)) std::abort();  // a failure changed something
    return 0;
}
