#pragma once

#include "pack/Node.h"
#include "pack/Work.h"

namespace Quenby::Pack {

/// An Ogg file in the cache.
struct Sound {
    std::string file;
    double seconds = 0;
};

/// From the ABC notation in the file of `source`.
Sound RenderMusic(const Place& source, Cache& cache);
/// From an entry of a "sounds" section that is not an alias.
Sound RenderEffect(const Node& recipe, Cache& cache);

}  // namespace Quenby::Pack
