/*
 * Cuts an SVG text into cropped PNG files and a JSON manifest that describes its layers.
 * CutDrawing asks the cache for a folder by cutter version and text hash; when the work has to be
 * done, a Cutter parses the text, wraps each top-level group, hands the changed document to
 * librsvg and renders group by group onto Canvas objects. The resulting Drawing is read back from
 * the manifest whether the folder is new or old. Its name, place and folder are not in the
 * manifest, and are set after that.
 */
#include "pack/Drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"

namespace Quenby::Pack {
namespace {

/// Part of every cache key; change it when the same SVG would be cut differently.
constexpr const char* kCutterVersion = "drawing 1";
constexpr const char* kManifestName = "layers.json";
/// The far ends of a blur are not worth the pixels that they would add to a crop.
constexpr std::uint32_t kFaintestAlpha = 2;
// In cairo's ARGB32 format a pixel is one native 32-bit word with alpha in its top eight bits.
constexpr int kAlphaShift = 24;
constexpr float kLargestSide = 8192;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels that cover a rectangle of the drawing.
class Canvas {
public:
    // The sides are cut down to whole numbers, so the area is expected to be whole already; the
    // areas used here come from rounded boxes and a rounded-up drawing size.
    explicit Canvas(Vec4 area)
        : m_Area(area),
          m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.z), int(area.w)), &cairo_surface_destroy) {
    }

    /// It works in the drawing's coordinates.
    Painter NewPainter() const {
        Painter painter(cairo_create(m_Surface.get()), &cairo_destroy);
        // The area's corner becomes pixel 0, 0. For an area that begins at x = -10, a point at x =
        // -10 lands in the first column.
        cairo_translate(painter.get(), -m_Area.x, -m_Area.y);
        return painter;
    }

    // The source's corner is given in the drawing's coordinates, so the two canvases may cover
    // different areas and their pixels still line up.
    void Paint(const Canvas& source, cairo_operator_t mode) {
        const Painter painter = NewPainter();
        cairo_set_operator(painter.get(), mode);
        cairo_set_source_surface(painter.get(), source.m_Surface.get(), source.m_Area.x, source.m_Area.y);
        cairo_paint(painter.get());
    }

    /// The rectangle around all that shows; empty when nothing does.
    Vec4 PaintedArea() const {
        // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
        cairo_surface_flush(m_Surface.get());
        const unsigned char* bytes = cairo_image_surface_get_data(m_Surface.get());
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(m_Surface.get());
        const int width = int(m_Area.z), height = int(m_Area.w);
        // The bounds start inside out, so if no row shows anything, left stays at the width and
        // right at 0, and the result is empty. The right and bottom bounds are exclusive: paint in
        // columns 10 to 19 gives left 10, right 20 and a width of 10.
        int left = width, right = 0, top = height, bottom = 0;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * stride);
            int first = 0, end = width;
            while (first < end && row[first] >> kAlphaShift < kFaintestAlpha) ++first;
            while (first < end && row[end - 1] >> kAlphaShift < kFaintestAlpha) --end;
            if (first == end) continue;
            left = std::min(left, first);
            right = std::max(right, end);
            top = std::min(top, y);
            bottom = y + 1;
        }
        return left < right ? Vec4(m_Area.x + float(left), m_Area.y + float(top), right - left, bottom - top) : Vec4(0);
    }

    void Save(const std::string& file) const {
        const cairo_status_t status = cairo_surface_write_to_png(m_Surface.get(), file.c_str());
        if (status != CAIRO_STATUS_SUCCESS) Fail("{} cannot be written: {}", file, cairo_status_to_string(status));
    }

private:
    Vec4 m_Area;
    Surface m_Surface;
};

/// Cuts one SVG text into pictures.
class Cutter {
public:
    // Keeps a reference to the text, which must outlive the cutter. The groups have to be wrapped
    // before Load, since Load hands the document to the renderer as it stands then.
    Cutter(const std::string& svg, const Place& place) : m_Svg(svg), m_Place(place) {
        const pugi::xml_parse_result parsed = m_Document.load_string(svg.c_str());
        if (!parsed) Refuse(PlaceAt(parsed.offset), "not SVG: {}", parsed.description());
        pugi::xml_node root = m_Document.document_element();
        m_Drawing.isSheet = IsSet(root, "data-sheet");
        m_Drawing.size = SizeOf(root);
        FindGroups(root);
        Load();
    }

    /// Works from the top layer down, gathering the finishes that lie over those still to come.
    Drawing Cut(const std::string& folder) {
        // With the groups A, F1, B, F2 from bottom to top, where F1 and F2 are finishes, F2 is met
        // first and goes onto B. F1 is then rendered with F2 over it, and both go onto A. A finish
        // makes no layer of its own.
        std::optional<Canvas> finish;
        for (int index = m_Groups.Count() - 1; index >= 0; --index) {
            if (IsSet(m_Groups[index], "data-finish")) {
                Canvas lower = Render(index, WholeArea());
                if (finish) lower.Paint(*finish, CAIRO_OPERATOR_OVER);
                finish = std::move(lower);
            } else {
                m_Drawing.layers.push_back(CutLayer(index, finish, folder));
            }
        }
        // The layers were gathered from the top down; the list is kept in document order, bottom
        // first.
        std::ranges::reverse(m_Drawing.layers);
        return m_Drawing;
    }

private:
    static bool IsSet(pugi::xml_node node, const char* name) {
        // A missing attribute reads as "0". Whatever is neither "0" nor "false" counts as set, so
        // even "no" does.
        const std::string_view value = node.attribute(name).as_string("0");
        return value != "0" && value != "false";
    }

    /// Each group is rendered through a wrapper, since a layer may well share its id with a gradient.
    static std::string WrapperId(int index) { return fmt::format("cut-layer-{}", index); }

    Place PlaceAt(std::ptrdiff_t offset) const {
        const auto end = m_Svg.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Svg));
        return m_Place.AtLine(1 + int(std::count(m_Svg.begin(), end, '\n')));
    }
    Place PlaceOf(pugi::xml_node node) const { return PlaceAt(node.offset_debug()); }
    Vec4 WholeArea() const { return {0, 0, m_Drawing.size}; }

    // A missing attribute gives four zeros, which the callers take as "not given". Commas count as
    // spaces, and fractions are rounded: "0.6,0 9.4,10" becomes 1, 0, 9, 10.
    Vec4 FourNumbers(pugi::xml_node node, const char* name) const {
        std::string text = node.attribute(name).as_string("0 0 0 0");
        std::ranges::replace(text, ',', ' ');
        const Words words = SplitAtSpaces(text);
        Vec4 numbers(0);
        for (int i = 0; i < Vec4::length(); ++i) {
            // With a wrong count of words no number is parsed at all, so the first turn refuses
            // the text and `words` is never read past its end.
            const auto number = std::ssize(words) == Vec4::length() ? ParseNumber(words[i]) : std::nullopt;
            if (!number || std::abs(*number) > kLargestSide) Refuse(PlaceOf(node), "{} needs four numbers", name);
            numbers[i] = std::round(float(*number));
        }
        return numbers;
    }

    Vec2 SizeOf(pugi::xml_node root) const {
        const Vec4 viewBox = FourNumbers(root, "viewBox");
        // A missing width or height is taken from the viewBox. The viewBox is checked even when
        // both are there.
        const Vec2 size(root.attribute("width").as_float(viewBox.z), root.attribute("height").as_float(viewBox.w));
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
            Refuse(PlaceOf(root), "a drawing needs a width and a height, up to {}", kLargestSide);
        }
        // Rounded up so that whole pixels cover the drawing: a width of 100.2 becomes 101.
        return glm::ceil(size);
    }

    void FindGroups(pugi::xml_node root) {
        // Elements that paint must sit in a group with an id, or they would be lost from the
        // pictures without a word. Others, such as <defs>, are passed over.
        const std::set<std::string_view> shapes = {"g",       "path",     "rect", "circle", "ellipse", "line",
                                                   "polygon", "polyline", "text", "use",    "image"};
        std::set<std::string_view> ids;
        for (const pugi::xml_node child : root.children()) {
            const std::string_view tag = child.name(), id = child.attribute("id").as_string();
            if (!shapes.contains(tag)) continue;
            if (tag != "g" || id.empty()) Refuse(PlaceOf(child), "this <{}> is in no layer; put it in a <g id>", tag);
            if (!ids.insert(id).second) Refuse(PlaceOf(child), "there are two layers \"{}\"", id);
            m_Groups.push_back(child);
        }
        // A second pass, since moving nodes would upset the walk over the root's children. Each
        // wrapper takes its group's position, which keeps the painting order, and the moved nodes
        // stay valid in m_Groups.
        for (int index = 0; index < m_Groups.Count(); ++index) {
            pugi::xml_node wrapper = root.insert_child_before("g", m_Groups[index]);
            wrapper.append_attribute("id") = WrapperId(index).c_str();
            wrapper.append_move(m_Groups[index]);
        }
    }

    void Load() {
        std::ostringstream stream;
        // The raw format adds no line breaks or indents, which could show up as spaces in a text.
        m_Document.save(stream, "", pugi::format_raw);
        const std::string text = stream.str();
        GError* error = nullptr;
        m_Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        if (!m_Handle) RefuseWith(error, m_Place);
    }

    [[noreturn]] static void RefuseWith(GError* error, const Place& place) {
        // The message is copied before the error that owns it is freed, as Refuse does not return.
        const std::string message = error ? error->message : "no reason is given";
        g_clear_error(&error);
        Refuse(place, "it cannot be rendered: {}", message);
    }

    Canvas Render(int index, Vec4 area) const {
        Canvas canvas(area);
        // The viewport is the whole drawing whatever the area is, so the area chooses which pixels
        // are kept and never changes the scale.
        const RsvgRectangle viewport{0, 0, m_Drawing.size.x, m_Drawing.size.y};
        const std::string id = "#" + WrapperId(index);
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(m_Handle.get(), canvas.NewPainter().get(), id.c_str(), &viewport, &error)) {
            RefuseWith(error, PlaceOf(m_Groups[index]));
        }
        return canvas;
    }

    Layer CutLayer(int index, const std::optional<Canvas>& finish, const std::string& folder) const {
        const pugi::xml_node group = m_Groups[index];
        Layer layer{.id = group.attribute("id").as_string(),
                    .box = FourNumbers(group, "data-box"),
                    .hit = FourNumbers(group, "data-hit"),
                    .border = FourNumbers(group, "data-slice"),
                    .hidden = IsSet(group, "data-hidden"),
                    .spare = IsSet(group, "data-spare")};
        const bool hasBox = layer.box.z > 0 && layer.box.w > 0;
        // A box around an empty group marks a place without a picture, so there is nothing to
        // render.
        if (hasBox && !group.first_child()) return layer;

        // A box may reach beyond the drawing, and a blur within the box may come from outside it.
        const Vec2 boxCorner(layer.box), boxSize(layer.box.z, layer.box.w);
        // In a drawing of 100 by 50, the box -10 0 120 50 gives low = (-10, 0) and high = (110,
        // 50), a canvas of 120 by 50. Without a box it is the drawing itself.
        const Vec2 low = glm::min(boxCorner, Vec2(0)), high = glm::max(boxCorner + boxSize, m_Drawing.size);
        const Canvas whole = Render(index, {low, high - low});
        // Measured before a finish is laid on, so a finish cannot make the crop larger.
        if (!hasBox) layer.box = whole.PaintedArea();
        if (layer.box.z == 0) Refuse(PlaceOf(group), "the layer \"{}\" paints nothing and has no data-box", layer.id);

        Canvas cropped(layer.box);
        cropped.Paint(whole, CAIRO_OPERATOR_SOURCE);
        // ATOP paints only where the layer has paint already and keeps its alpha, so the finish
        // does not spill into the clear parts.
        if (finish) cropped.Paint(*finish, CAIRO_OPERATOR_ATOP);
        // Named by index, as an id need not be fit for a file name. Finishes are counted too, so
        // the numbers may have gaps.
        layer.picture = fmt::format("{}.png", index);
        cropped.Save(Files::Join(folder, layer.picture));
        return layer;
    }

    const std::string& m_Svg;
    Place m_Place;
    pugi::xml_document m_Document;
    // In document order, which in SVG is from the bottom to the top.
    List<pugi::xml_node> m_Groups;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> m_Handle{nullptr, &g_object_unref};
    Drawing m_Drawing;
};

}  // namespace

// These names are the keys of the manifests in the cache, so a change here calls for a new cutter
// version too.
void Layer::Describe(Class<Layer>& c) {
    c.Field("id", &Layer::id)
        .Field("box", &Layer::box)
        .Field("hit", &Layer::hit)
        .Field("border", &Layer::border)
        .Field("hidden", &Layer::hidden)
        .Field("spare", &Layer::spare)
        .Field("picture", &Layer::picture);
}

void Drawing::Describe(Class<Drawing>& c) {
    c.Field("size", &Drawing::size).Field("isSheet", &Drawing::isSheet).Field("layers", &Drawing::layers);
}

// Gives null when there is no such layer. The pointer is into `layers` and holds only while that
// list is unchanged.
const Layer* Drawing::FindLayer(std::string_view id) const {
    const auto found = std::ranges::find(layers, id, &Layer::id);
    return found == layers.end() ? nullptr : &*found;
}

Drawing CutDrawing(const SvgFile& svg, const Place& place, Cache& cache) {
    const std::string hash = svg.hash.empty() ? HashOf({ReadFile(svg.path)}) : svg.hash;
    const std::string fileName = Files::NameOf(svg.path);
    // The key holds no path, so files with the same text share one folder.
    const std::string folder = cache.Obtain({kCutterVersion, hash}, [&](const std::string& out) {
        const std::string text = ReadFile(svg.path);
        try {
            Files::Write(Files::Join(out, kManifestName), WriteJson(ToValue(Cutter(text, place).Cut(out))));
        } catch (const Mistake& mistake) {
            // When `place` is in the SVG file itself, the mistake has the right file and line
            // already. Otherwise its line counts in the SVG while its file is that of `place`, so
            // it is told anew with the SVG's name and line in the message.
            if (svg.path == *place.file) throw;
            Refuse(place, "{}, line {}: {}", fileName, mistake.place.line, mistake.what());
        }
    });

    auto drawing = FromValue<Drawing>(ParseJson(ReadFile(Files::Join(folder, kManifestName))));
    drawing.name = fileName.substr(0, fileName.rfind('.'));
    drawing.place = place;
    drawing.folder = folder;
    return drawing;
}

}  // namespace Quenby::Pack
