#pragma once

#include <atomic>
#include <functional>

#include "pack/Words.h"

namespace Quenby::Pack {

/// Calls `work` with every number below `count`, on all cores. It must not raise.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

struct ProgramResult {
    bool succeeded = false;
    /// Standard output and standard error together.
    std::string output;
};
/// Runs a program without a shell and waits for it. One that is not installed raises an Error.
ProgramResult RunProgram(const Words& arguments);

/// Raises an Error when there is no such file.
std::string ReadFile(const std::string& path);
/// A short name for a sequence of texts.
std::string HashOf(const Words& parts);

/// Folders of rendered files, named by the hash of all that went into them. Threads and processes may share one:
/// a folder appears whole or not at all, and is made by one of them while the others wait.
class Cache {
public:
    explicit Cache(std::string root) : m_Root(std::move(root)) {}

    /// The folder for these inputs. When there is none yet, `make` fills an empty one.
    std::string Obtain(const Words& inputs, const std::function<void(const std::string& folder)>& make);
    /// How often something had to be made.
    int Misses() const { return m_Misses; }

private:
    std::string m_Root;
    std::atomic<int> m_Misses = 0;
};

}  // namespace Quenby::Pack
