#include <CLI/CLI.hpp>

#include "app/AllClasses.h"
#include "pack/Packer.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

int PrintClasses(const Words& names) {
    for (const std::string& name : names) {
        const ClassInfo* info = FindClass(name);
        if (!info) Fail("There is no class \"{}\"{}", name, Suggestion(name, ClassNames()));
        fmt::print("{}\n", DescribeClass(*info));
    }
    return EXIT_SUCCESS;
}

int Run(const PackOptions& options) {
    const PackResult result = PackContent(options);
    for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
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
    CLI11_PARSE(app, argc, argv);
    if (const char* shared = std::getenv("QUENBY_PACK_CACHE"); shared && *shared) options.cache = shared;

    Quenby::RegisterAllClasses();
    return classes.empty() ? Run(options) : PrintClasses(classes);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
