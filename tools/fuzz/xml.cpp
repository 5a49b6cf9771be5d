// ParseXml, which reads the time and storage services' replies.

#include "engine/io/Xml.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Refusable([&] { ParseXml(Fuzz::Text(data, size)); });
    return 0;
}
