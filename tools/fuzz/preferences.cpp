// preferences.json of a data folder, read when the folder opens.

#include "engine/io/Preferences.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quenby;
    Fuzz::Sandbox& sandbox = Fuzz::Sandbox::Get();
    // The store reads a folder's file when that folder becomes the open one, so the input goes to the other one.
    static int turn = 0;
    const std::string folder = sandbox.Folder() + (++turn % 2 ? "/odd" : "/even");
    Files::MakeFolder(folder);
    sandbox.Write(folder.substr(sandbox.Folder().size() + 1) + "/preferences.json", Fuzz::Text(data, size));
    Folders::OpenData(folder);
    Fuzz::Refusable([] {
        Preferences::GetInt("volume");
        Preferences::GetFloat("volume");
        Preferences::GetString("language");
        Preferences::HasKey("language");
    });
    return 0;
}
