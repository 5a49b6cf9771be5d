/*
 * Opens a font from a file or from bytes, has HarfBuzz turn characters into placed glyphs, and has
 * FreeType turn single glyphs into pixels. Both libraries read the same blob, which the handles
 * own. The HarfBuzz font is made on opening, the FreeType face on the first call that draws.
 * Shaping gives glyph numbers and lengths in ems, so its result does not depend on a size;
 * Rasterize takes such a number with a look in 64ths of a pixel.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Quenby {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// A shear of about twelve degrees, in 16.16 fixed point.
constexpr FT_Matrix kSlant{0x10000, 0x3666, 0, 0x10000};

// Turns the rows over, as FreeType's first row is the top one and the picture's is the bottom one:
// of ten rows, y = 0 reads row 9.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    // `top` is the height of the upper edge over the baseline, so a glyph with a top of 8 and ten
    // rows has its lower edge at -2.
    GlyphPicture picture{{width, height}, {glyph.left, glyph.top - height}};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + (height - 1 - y) * glyph.bitmap.pitch;
        for (int x = 0; x < width; ++x) picture.bitmap.At(x, y) = {255, 255, 255, row[x]};
    }
    return picture;
}

}  // namespace

struct Typeface::Handles {
    // The order of the fields matters, since they are destroyed from the last to the first: the
    // face must go before its library, and the blob after both, because FreeType reads its bytes
    // in place.
    Handle<hb_blob_t, hb_blob_destroy> blob;
    Handle<hb_font_t, hb_font_destroy> font;
    int index = 0;
    float unitsPerEm = 0;
    // Only drawing needs these.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;

    // Takes over the caller's reference to the blob, also when it returns nullptr.
    static std::shared_ptr<Typeface> Open(hb_blob_t* blob, int index) {
        auto handles = std::make_unique<Handles>();
        handles->blob.reset(blob);
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob, index));
        // HarfBuzz answers unreadable data with an empty face, not with null, so the glyph count
        // tells whether this is a font.
        if (hb_face_get_glyph_count(face.get()) == 0) return nullptr;
        handles->font.reset(hb_font_create(face.get()));
        handles->index = index;
        handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
        return std::make_shared<Typeface>(std::move(handles));
    }

    FT_Face Outlines() {
        FT_Library newLibrary = nullptr;
        // A set library also marks that opening the face was tried, so data that FreeType refuses
        // is not parsed again for each glyph.
        if (library || FT_Init_FreeType(&newLibrary) != 0) return face.get();
        library.reset(newLibrary);
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob.get(), &length));
        FT_Face newFace = nullptr;
        if (FT_New_Memory_Face(newLibrary, bytes, length, index, &newFace) == 0) face.reset(newFace);
        return face.get();
    }
};

std::shared_ptr<Typeface> Typeface::OpenFile(const std::string& path, int index) {
    return Handles::Open(hb_blob_create_from_file(path.c_str()), index);
}

std::shared_ptr<Typeface> Typeface::OpenBytes(std::string_view bytes) {
    // The bytes are copied, so the caller's may go once this returns.
    return Handles::Open(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr), 0);
}

Typeface::Typeface(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Handles->font.get(), character, &glyph);
}

bool Typeface::IsItalic() const { return hb_style_get_value(m_Handles->font.get(), HB_STYLE_TAG_ITALIC) > 0; }

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text, int first, int end,
                                         const std::string& language) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text and shapes only the range, so it knows the neighbouring
    // characters, and clusters count from the start of the text: a range from 5 to 8 yields 5 to
    // 7.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), first, end - first);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, here the script; the direction and language above stay.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures every letter has its own caret and colour, and typed text does not twitch.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Handles->font.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = m_Handles->unitsPerEm;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // The font keeps HarfBuzz's default scale, its units per em, so an advance of 500 at 1000
        // units becomes 0.5.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          Vec2(places[i].x_offset, places[i].y_offset) / em, places[i].x_advance / em});
    }
    return glyphs;
}

GlyphPicture Typeface::Rasterize(unsigned glyph, const GlyphLook& look) const {
    FT_Face face = m_Handles->Outlines();
    // Zero for the resolution means 72 dpi, where a point is a pixel: a size of 1792 gives 28
    // pixels.
    if (!face || FT_Set_Char_Size(face, 0, look.size, 0, 0) != 0) return {};
    // Embedded bitmaps are refused because the slant, shift and stroke below need an outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (look.slanted) FT_Outline_Transform(&face->glyph->outline, &kSlant);
    FT_Outline_Translate(&face->glyph->outline, look.shift, 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    FT_Stroker stroker = nullptr;
    if (look.outline > 0 && FT_Stroker_New(m_Handles->library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, look.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, a filled and grown shape, and replaces `shape` with it,
        // freeing the old one.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken only now, since a successful rendering frees the outline and puts a bitmap in `shape`,
    // while a failed one leaves the outline; either way the owner frees what is there.
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    return rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
}

}  // namespace Quenby
