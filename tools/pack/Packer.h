#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace Quenby::Pack {

struct PackOptions {
    /// Laid over each other in order. Each holds "common" and "chapterN" folders, or is one.
    std::vector<std::string> roots;
    /// The bundles go into the platform folder below it. Empty to only check the content.
    std::string out;
    std::string cache;
    /// The folder that holds the Python package "kit".
    std::string kitHome;
    /// The name of a template whose compiled form is wanted.
    std::string show;
    /// Told how far a stage that renders has come, from any thread, but only while something is being rendered:
    /// a stage whose results were all in the cache says nothing.
    std::function<void(std::string_view stage, int done, int total)> progress;
};

struct PackResult {
    /// "file:line: message". When there are any, no bundle has been touched.
    std::vector<std::string> mistakes;
    /// The bundles that had changed.
    std::vector<std::string> written;
    /// How many scripts, drawings and sounds were not in the cache.
    int rendered = 0;
    /// The template that was asked for, an object to a line.
    std::string shown;
};

/// Compiles content into bundles, against the classes that are registered.
PackResult PackContent(const PackOptions& options);

/// The first template of a YAML text, for tests. The names of resources and of rows go unchecked.
/// Mistakes raise an Error that lists them all.
Shared<Template> CompileTemplate(const std::string& yaml);

}  // namespace Quenby::Pack
