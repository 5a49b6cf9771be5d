// ParseJson, which reads every save, setting, preference and reply. What it accepts must write and read back the same.

#include "engine/io/Json.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Refusable([&] {
        const Value value = ParseJson(Fuzz::Text(data, size));
        const std::string written = WriteJson(value);
        if (ParseJson(written) != value || WriteJson(ParseJson(WriteJson(value, 2))) != written) std::abort();
    });
    return 0;
}
