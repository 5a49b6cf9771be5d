/*
 * Makes sure an X display is there for as long as the object lives. The constructor keeps a
 * display that is already set, or else spawns Xvfb, waits for its number and exports it. The
 * destructor acts only when m_Server is set, so a display found in place is left alone.
 */
#include "bench/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Error.h"

extern char** environ;

namespace Quenby::Bench {

VirtualDisplay::VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;

    // The server writes the number of the display it took to this pipe once it takes connections.
    int ready[2];
    if (pipe(ready) != 0) Fail("There is no pipe to be had.");
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&m_Server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Xvfb must hold the only writing end: were this one open, the read below would wait forever
    // if the server quit without a number.
    close(ready[1]);
    std::string number;
    char c = 0;
    while (started && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!started || number.empty()) {
        // The destructor does not run when a constructor throws, so the child is stopped and
        // reaped here.
        if (started) kill(m_Server, SIGTERM), waitpid(m_Server, nullptr, 0);
        m_Server = 0;
        Fail("There is no display, and Xvfb does not start one.");
    }
    setenv("DISPLAY", (":" + number).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    if (!m_Server) return;
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
    unsetenv("DISPLAY");
}

}  // namespace Quenby::Bench
