/*
 * Spreads calls over threads, runs outside programs while capturing their output, and keeps
 * finished folders in a cache. A cache folder is named by a hash of its inputs, so changed inputs
 * lead to a different folder. A file lock and a closing rename let callers share the cache.
 */
#include "pack/Work.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/base/Error.h"
#include "engine/io/Crypto.h"
#include "engine/io/Descriptor.h"
#include "engine/io/Files.h"

namespace Quenby::Pack {
namespace {

constexpr std::size_t kHashBytes = 16;

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the 1. A count of 3 on 8 cores starts 3 threads, a
    // count of 0 none. Being declared after `next`, the threads are joined before that counter
    // goes away.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

ProgramResult RunProgram(const Words& arguments) {
    int ends[2];
    // Close-on-exec from the start, so a program that another thread starts meanwhile does not
    // inherit the write end and hold the pipe open. The copies made by dup2 below lose the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) Fail("{} cannot be started: {}", arguments[0], std::strerror(errno));
    const Descriptor reader(ends[0]);
    Descriptor writer(ends[1]);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writer.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writer.Number(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, the reading below would never meet the end of the output.
    writer.Close();
    if (error != 0) Fail("{} cannot be started: {}", arguments[0], std::strerror(error));

    ProgramResult result;
    char chunk[BUFSIZ];
    // Reads to the end before waiting, because a child facing a full pipe would block and never
    // exit.
    for (ssize_t count = 0; (count = read(reader.Number(), chunk, sizeof chunk)) > 0;) {
        result.output.append(chunk, count);
    }
    int status = 0;
    result.succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) Fail("there is no file {}", path);
    return std::move(*bytes);
}

std::string HashOf(const Words& parts) {
    std::string all;
    // The lengths keep the borders apart: "ab", "c" becomes "2:ab1:c", while "a", "bc" becomes
    // "1:a2:bc".
    for (const std::string& part : parts) all.append(std::to_string(part.size())).append(":").append(part);
    return Crypto::ToHex(Crypto::Sha256(all).substr(0, kHashBytes));
}

std::string Cache::Obtain(const Words& inputs, const std::function<void(const std::string&)>& make) {
    std::string folder = Files::Join(m_Root, HashOf(inputs));
    if (Files::IsFolder(folder)) return folder;

    Files::MakeFolder(m_Root);
    const std::string lockPath = folder + ".lock";
    // Each call opens the file anew, so flock holds back threads of this process as well as other
    // processes.
    const Descriptor lock(open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, DEFFILEMODE));
    if (flock(lock.Number(), LOCK_EX) != 0) Fail("{} cannot be locked: {}", lockPath, std::strerror(errno));
    // Looked up again, as another caller may have made the folder during the wait for the lock.
    if (!Files::IsFolder(folder)) {
        const std::string unfinished = folder + ".new";
        // Clears what is left of an attempt in which `make` raised or the process ended early.
        Files::RemoveFolder(unfinished);
        Files::MakeFolder(unfinished);
        make(unfinished);
        Files::Rename(unfinished, folder);
        ++m_Misses;
    }
    // Whoever still waits for this lock, or makes a new one, finds the folder there.
    Files::Remove(lockPath);
    return folder;
}

}  // namespace Quenby::Pack
