/*
 * The command line of the packer: it reads the options, registers the classes, then either prints
 * the classes asked for or packs and checks the content. Progress and mistakes go to standard
 * error, while class descriptions, the compiled template and the closing summary go to standard
 * output. Failures travel as exceptions to main, which prints the message and returns a failing
 * exit code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <mutex>

#include "app/AllClasses.h"
#include "pack/Packer.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

int PrintClasses(const Words& names) {
    for (const std::string& name : names) {
        const ClassInfo* info = FindClass(name);
        // Names are taken in order, so classes before an unknown one have been printed by the time
        // this raises.
        if (!info) Fail("There is no class \"{}\"{}", name, Suggestion(name, ClassNames()));
        fmt::print("{}\n", DescribeClass(*info));
    }
    return EXIT_SUCCESS;
}

/// A line for each stage that renders: on a terminal one that counts up in place, elsewhere a line at every tenth.
class ProgressLine {
public:
    void operator()(std::string_view stage, int done, int total) {
        // Held for the whole call, since the counts and the half-written line are shared by the
        // threads that report.
        const std::lock_guard lock(m_Mutex);
        const auto now = std::chrono::steady_clock::now();
        const bool isLast = done == total;
        if (stage != m_Stage) {
            // The stage before may have left its line without a line break, and the new one would
            // overwrite it.
            if (m_Open) fmt::print(stderr, "\n");
            m_Stage = stage;
            // -1 lies below every count, so a stage that starts at 0 is shown too.
            m_Tenth = m_Highest = -1;
        }
        // Threads may come in out of order; a count lower than one shown says nothing new.
        if (done <= m_Highest) return;
        m_Highest = done;
        if (m_Terminal) {
            // Limits redrawing to once in 200 ms, except for the last count; otherwise the line
            // could stay short of its total.
            if (!isLast && now - m_Shown < kInterval) return;
            fmt::print(stderr, "\r{}: {} of {}", stage, done, total);
            m_Open = !isLast;
            if (isLast) fmt::print(stderr, "\n");
        } else {
            // With a total of 40, the counts 4 to 7 all give 1, and just the first of them to
            // arrive is printed.
            const int tenth = done * 10 / total;
            if (tenth == m_Tenth) return;
            m_Tenth = tenth;
            fmt::print(stderr, "{}: {} of {}\n", stage, done, total);
        }
        m_Shown = now;
    }

private:
    static constexpr std::chrono::milliseconds kInterval{200};

    std::mutex m_Mutex;
    const bool m_Terminal = isatty(STDERR_FILENO) != 0;
    std::string m_Stage;
    std::chrono::steady_clock::time_point m_Shown;
    int m_Tenth = -1, m_Highest = -1;
    bool m_Open = false;
};

int Run(PackOptions options) {
    // Shared because a std::function must be copyable, which the mutex keeps ProgressLine from
    // being.
    auto line = std::make_shared<ProgressLine>();
    options.progress = [line](std::string_view stage, int done, int total) { (*line)(stage, done, total); };
    const PackResult result = PackContent(options);
    for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
    // Comes before the check of `show`, so mistakes in the content are reported ahead of a
    // template that was not found.
    if (!result.mistakes.empty()) Fail("The content has {} mistake(s).", result.mistakes.size());
    if (!options.show.empty() && result.shown.empty()) Fail("No template \"{}\" is packed by itself.", options.show);
    fmt::print("{}", result.shown);
    if (!result.written.empty()) fmt::print("Packed {}.\n", Joined(result.written, ", "));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Quenby::Pack

int main(int argc, char** argv) try {
    using namespace Quenby::Pack;
    PackOptions options{.roots = {"content"}, .cache = "build/pack-cache", .kitHome = "content"};
    Words classes;

    CLI::App app("Compiles and checks the game's content. See docs/content.md.");
    app.add_option("roots", options.roots, "Content folders, laid over each other")->capture_default_str();
    app.add_option("--out", options.out, "Where the bundles go; without it the content is only checked");
    app.add_option("--cache", options.cache, "Where rendered files are kept, unless $QUENBY_PACK_CACHE says");
    app.add_option("--kit", options.kitHome, "The folder that holds the drawing kit")->capture_default_str();
    app.add_option("--show", options.show, "Print this template as it is compiled")->type_name("TEMPLATE");
    app.add_option("--class", classes, "Print the fields and methods of these classes")->type_name("NAME");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);
    // Read after parsing, so the variable wins over --cache. An empty one counts as unset.
    if (const char* shared = std::getenv("QUENBY_PACK_CACHE"); shared && *shared) options.cache = shared;

    // Has to precede both branches: PrintClasses looks classes up by name, and so does compiling a
    // component.
    Quenby::RegisterAllClasses();
    return classes.empty() ? Run(options) : PrintClasses(classes);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
