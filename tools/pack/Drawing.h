#pragma once

#include "engine/scene/Class.h"
#include "pack/Report.h"
#include "pack/Work.h"

namespace Quenby::Pack {

/// One top-level group of a drawing. Rectangles are x, y, width and height in pixels from the top left.
struct Layer {
    std::string id;
    Vec4 box{0};
    /// Empty for a layer that is hit anywhere in its box.
    Vec4 hit{0};
    /// Left, top, right, bottom.
    Vec4 border{0};
    bool hidden = false;
    bool spare = false;
    /// The name of its PNG file; empty for an invisible place.
    std::string picture;

    static void Describe(Class<Layer>& c);
};

/// An SVG file, cut into layers.
struct Drawing {
    std::string name;
    Place place;
    /// Where its pictures lie.
    std::string folder;
    Vec2 size{0};
    bool isSheet = false;
    List<Layer> layers;

    static void Describe(Class<Drawing>& c);

    std::string SpriteName(const Layer& layer) const { return isSheet ? layer.id : name + "." + layer.id; }
    const Layer* FindLayer(std::string_view id) const;
};

/// An SVG file and the hash of its text, by which the cache is asked without reading it.
struct SvgFile {
    std::string path;
    /// Empty while it is not known.
    std::string hash;
};

/// Renders the layers of an SVG file, unless the cache has them. Mistakes are reported in the file of `place`.
Drawing CutDrawing(const SvgFile& svg, const Place& place, Cache& cache);

/// Runs the Python scripts that draw with the kit.
class DrawingKit {
public:
    /// `home` is the folder that holds the package "kit".
    explicit DrawingKit(std::string home);

    /// The SVG files that the script draws, from the cache when neither it, its helper modules nor the kit changed.
    std::vector<SvgFile> Run(const Place& script, Cache& cache) const;
    const std::string& Hash() const { return m_Hash; }

private:
    std::string m_Home;
    std::string m_Hash;
};

}  // namespace Quenby::Pack
