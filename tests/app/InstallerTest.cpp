// What ./play and ./check install, on a system of made-up commands: a dpkg that lacks what a case says, and an apt,
// a sudo and an id that only write down how they were called.

#include "engine/io/Files.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class InstallerTest : public testing::Test {
protected:
    struct System {
        std::string missing;  ///< a package that dpkg does not list
        bool root = false, sudo = true, apt = true;
    };

    /// Runs the installer and gives what it printed, its status and the commands it called.
    CommandResult Install(const System& system, const std::string& options = {}) {
        const std::string bin = m_Folder / "bin";
        if (Files::IsFolder(bin)) Files::RemoveFolder(bin);
        Files::MakeFolder(bin);
        for (const char* tool : {"bash", "basename", "dirname", "cat", "sed", "grep", "env"})
            Files::Write(Files::Join(bin, tool), fmt::format("#!/bin/sh\nexec /usr/bin/{} \"$@\"\n", tool));
        const std::string record = fmt::format("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> {}\n", Calls());
        Files::Write(Files::Join(bin, "id"), system.root ? "#!/bin/sh\necho 0\n" : "#!/bin/sh\necho 1000\n");
        if (system.sudo) Files::Write(Files::Join(bin, "sudo"), record + "exec \"$@\"\n");
        if (system.apt) {
            Files::Write(Files::Join(bin, "apt-get"), record);
            Files::Write(Files::Join(bin, "dpkg-query"),
                         fmt::format("#!/bin/sh\n/usr/bin/dpkg-query \"$@\" | /usr/bin/grep -v ' {}$'\n",
                                     system.missing.empty() ? "-" : system.missing));
        }
        RunCommand("chmod +x " + bin + "/*");
        return RunCommand(
            fmt::format("env -i PATH={} /usr/bin/bash {}/tools/install-packages {}", bin, QUENBY_SOURCE_DIR, options));
    }

    std::string Calls() const { return m_Folder / "calls"; }
    std::string CallsMade() const { return Files::Read(Calls()).value_or(""); }

    TempFolder m_Folder;
};

TEST_F(InstallerTest, NothingIsAskedForWhenNothingIsMissing) {
    const CommandResult result = Install({});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(CallsMade(), "");
}

TEST_F(InstallerTest, OnlyWhatIsMissingIsInstalledAndSudoOnlyWhenNotRoot) {
    // The made-up sudo writes itself down, then runs what it was given.
    const std::string install = "apt-get install --yes --no-install-recommends libzip-dev\n";
    ASSERT_EQ(Install({.missing = "libzip-dev"}).status, 0);
    EXPECT_EQ(CallsMade(),
              "sudo apt-get update\napt-get update\nsudo env DEBIAN_FRONTEND=noninteractive " + install + install);

    Files::Remove(Calls());
    ASSERT_EQ(Install({.missing = "libzip-dev", .root = true}).status, 0);
    EXPECT_EQ(CallsMade(), "apt-get update\n" + install);
}

TEST_F(InstallerTest, WhatOnlyTheTestsNeedIsInstalledOnlyForThem) {
    ASSERT_EQ(Install({.missing = "xdotool"}).status, 0);
    EXPECT_EQ(CallsMade(), "");
    ASSERT_EQ(Install({.missing = "xdotool", .root = true}, "--check").status, 0);
    EXPECT_NE(CallsMade().find("install --yes --no-install-recommends xdotool"), std::string::npos) << CallsMade();
}

TEST_F(InstallerTest, WithoutAptOrSudoItSaysWhatToDo) {
    const CommandResult noApt = Install({.apt = false});
    EXPECT_EQ(noApt.status, 0) << "the build may still find the libraries";
    EXPECT_NE(noApt.output.find("This system has no apt"), std::string::npos) << noApt.output;

    const CommandResult noSudo = Install({.missing = "libzip-dev", .sudo = false});
    EXPECT_EQ(noSudo.status, 1);
    EXPECT_NE(noSudo.output.find("There is no sudo here: install the packages above as root."), std::string::npos)
        << noSudo.output;
    EXPECT_EQ(CallsMade(), "");
}

}  // namespace
}  // namespace Quenby
