/*
 * Finds typeface files and reads from them the outlines and kerning of characters. Fontconfig does
 * the search, FreeType gives the shapes and HarfBuzz the kerning. Both readers work in unscaled
 * font units, which are divided by the units per em before they are returned.
 */
#include "bake/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftbbox.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

/// Turns FreeType's drawing calls into SVG path data.
struct PathWriter {
    double emsPerUnit = 0;
    std::string path;

    // The point types are spelled out for each use, so that the function's signature matches the
    // FreeType callback it stands in for: one point for a line, three for a cubic curve.
    template <char Command, typename... Points>
    static int Append(const Points*... points, void* context) {
        auto& writer = *static_cast<PathWriter*>(context);
        // A move starts a new contour, so it first closes the one before. The last contour has no
        // move after it, and TracePath closes that one.
        if (Command == 'M' && !writer.path.empty()) writer.path += 'Z';
        writer.path += Command;
        (writer.AppendPoint(*points), ...);
        return 0;
    }

    void AppendPoint(const FT_Vector& point) {
        // In a typeface of 1000 units per em, the point (500, 700) becomes "0.500000 -0.700000 ".
        // The sign turns because FreeType's y points up.
        path += std::to_string(point.x * emsPerUnit) + " ";
        path += std::to_string(-point.y * emsPerUnit) + " ";
    }
};

std::string TracePath(FT_Outline& outline, double emsPerUnit) {
    // The shift and delta that are not named here are zero, so points arrive as they are stored.
    const FT_Outline_Funcs calls{
        .move_to = PathWriter::Append<'M', FT_Vector>,
        .line_to = PathWriter::Append<'L', FT_Vector>,
        .conic_to = PathWriter::Append<'Q', FT_Vector, FT_Vector>,
        .cubic_to = PathWriter::Append<'C', FT_Vector, FT_Vector, FT_Vector>};
    PathWriter writer{emsPerUnit};
    FT_Outline_Decompose(&outline, &calls, &writer);
    return writer.path.empty() ? "" : writer.path + "Z";
}

}  // namespace

fs::path FindTypeface(const std::string& pattern) {
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!wanted) return {};
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), fields.get()));

    std::vector<fs::path> files;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files.emplace_back(reinterpret_cast<const char*>(file));
        }
    }
    // The order of Fontconfig's list is not fixed, so the least path is taken to give the same
    // file each time.
    return files.empty() ? fs::path() : *std::min_element(files.begin(), files.end());
}

Typeface::Typeface(const fs::path& file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so that the library is released if the constructor
    // throws below.
    m_library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &m_face) != 0) throw Error(file, "is no typeface");

    // The font holds a reference to the face, and the face to the bytes, so both local owners may
    // let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
    m_shaper.reset(hb_font_create(face.get()));
}

void Typeface::Release(FT_LibraryRec_* library) {
    // This frees the library's faces too, so m_face needs no release of its own.
    FT_Done_FreeType(library);
}

void Typeface::ReleaseShaper(hb_font_t* shaper) {
    hb_font_destroy(shaper);
}

bool Typeface::Has(char32_t character) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(m_face, character) != 0;
}

Outline Typeface::GetOutline(char32_t character) const {
    // A character that cannot be loaded gives an empty outline with no advance. Without scaling,
    // the lengths come in font units.
    if (FT_Load_Char(m_face, character, FT_LOAD_NO_SCALE) != 0) return {};
    const double scale = 1.0 / m_face->units_per_EM;
    FT_BBox box{};
    // Measures the curves themselves, not their control points, which may lie further out. A yMax
    // of 700 in 1000 units per em gives a top of -0.7.
    FT_Outline_Get_BBox(&m_face->glyph->outline, &box);
    return {.path = TracePath(m_face->glyph->outline, scale),
            .left = box.xMin * scale,
            .top = -box.yMax * scale,
            .right = box.xMax * scale,
            .bottom = -box.yMin * scale,
            .advance = m_face->glyph->advance.x * scale};
}

// Shapes the two characters together and compares the first glyph's advance with its advance
// alone. With 1000 units per em, 550 against 600 gives -0.05.
double Typeface::GetKerning(char32_t first, char32_t second) const {
    const std::array<uint32_t, 2> pair{first, second};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_shaper.get(), buffer.get(), nullptr, 0);
    // When the pair does not come out as two glyphs, the first character may have no advance of
    // its own to compare.
    const bool isLigature = hb_buffer_get_length(buffer.get()) != pair.size();
    if (isLigature) return 0;

    // After shaping, this field holds a glyph index and not a character. Asking for the plain
    // advance of that same glyph keeps a substituted form from being taken for kerning.
    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    const hb_position_t plain = hb_font_get_glyph_h_advance(m_shaper.get(), glyph);
    return double(kerned - plain) / m_face->units_per_EM;
}

}  // namespace bake
