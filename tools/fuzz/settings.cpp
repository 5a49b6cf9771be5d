// A settings file given with --config, laid over the shipped settings.

#include "Fuzz.h"
#include "engine/io/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox& sandbox = Fuzz::Sandbox::Get();
    static const Value shipped = ParseJson(Files::Read(QUENBY_SOURCE_DIR "/content/settings.json").value_or("{}"));
    const std::string path = sandbox.Write("config.json", Fuzz::Text(data, size));
    Fuzz::Refusable([&] { Settings::OverlayFile(path); });
    Settings::Overlay(Value());
    Settings::Overlay(shipped);
    return 0;
}
