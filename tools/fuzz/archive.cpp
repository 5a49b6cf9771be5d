// The save archives as they lie on disk, Base64 or plain JSON, read into each kind of record.

#include "Fuzz.h"
#include "core/save/ChapterArchives.h"
#include "core/save/FileManager.h"
#include "core/save/TemplateData.h"
#include "engine/io/Folders.h"

namespace {

template <class T>
void ReadAndWrite(const std::string& fileName) {
    using namespace Quenby;
    const T record = FileManager::ReadRecord<T>(fileName);
    Core::JsonUtil::ToJson(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox::Get();
    static const bool made = (FileManager::Init(), true);
    static_cast<void>(made);
    const std::string fileName = "fuzz.json";
    Files::Replace(Files::Join(FileManager::savePath(), fileName), std::string(Fuzz::Text(data, size)));
    ReadAndWrite<Archive_MissionData>(fileName);
    ReadAndWrite<Archive_BagData>(fileName);
    ReadAndWrite<Archive_PhoneChatData>(fileName);
    ReadAndWrite<Archive_MailData>(fileName);
    ReadAndWrite<Archive_ClueData>(fileName);
    // What damaged inputs leave aside would only grow.
    Files::RemoveFolder(Files::Join(Folders::Data(), "damaged"));
    return 0;
}
