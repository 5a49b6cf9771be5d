// The shipped program, with the shipped settings, on a machine that has no network at all.

#include "app/Options.h"
#include "engine/io/Files.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

TEST(OfflineProgram, PressesStartWithoutANetworkAndOpensNoNetworkSocket) {
    const TempFolder folder;
    Files::Write(folder / "script", "start\n");
    // A network namespace of its own has no interface that is up, not even the loopback; the trace records every
    // call of the network family that the game or any of its threads makes, and the start of the game itself. The
    // leak checker of a sanitizer build cannot work under the tracer, so it is left out there.
    const CommandResult result =
        RunCommand(fmt::format("cd {} && ASAN_OPTIONS=detect_leaks=0 unshare --map-root-user --net strace -f -qq -e "
                               "trace=%network,execve -o trace {} --data-dir profile script",
                               folder.Path(), Files::Join(Options::ProgramFolder(), "quenby-drive")));
    ASSERT_EQ(result.status, 0) << "Start is refused until a trusted time is known: " << result.output;

    const std::string trace = Files::Read(folder / "trace").value_or("");
    EXPECT_NE(trace.find("execve(\""), std::string::npos) << "the trace is the game's";
    for (const char* family : {"AF_INET", "AF_INET6", "AF_PACKET"})
        EXPECT_EQ(trace.find(family), std::string::npos) << family << " in\n" << trace;
    const std::string log = Files::Read(folder / "profile/logs/game.log").value_or("");
    EXPECT_NE(log.find("two in-process sources read the device's clock"), std::string::npos) << log;
    EXPECT_EQ(log.find("error: "), std::string::npos) << log;
}

}  // namespace
}  // namespace Quenby
