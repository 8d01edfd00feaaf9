/*
 * Turns font styles into bitmap fonts that share one texture. Each character is measured in whole
 * pixels and drawn as an SVG picture; all the pictures are then packed together, and their places
 * are written back into the glyphs as texture coordinates. Only then is each font turned into
 * bytes: header, glyphs, number of kerning pairs, pairs. Glyphs and pictures are matched by order
 * alone, so both must be added in step.
 */
#include "bake/Font.h"

#include <bit>
#include <cmath>
#include <sstream>

#include "bake/Typeface.h"
#include "framework/text/FontFile.h"

namespace bake {
namespace {

using QLX::FontFileGlyph;

constexpr std::string_view kInk = "#1d1533";
/// Dashes, curly quotes and the ellipsis.
constexpr std::u32string_view kBeyondLatin1 = U"\u2013\u2014\u2018\u2019\u201C\u201D\u2026";
/// Pairs that would move by less than this many ems are left out of the kerning table.
constexpr double kLeastKerning = 0.01;
constexpr float kJustifyThreshold = 0.75f;

static_assert(std::endian::native == std::endian::little, "Records are written as they lie");

// Goes into the font file byte for byte, so the order of the fields, with the second character
// first, is part of the format.
struct KerningRecord {
    uint16_t second = 0;
    uint16_t first = 0;
    float amount = 0;
};
// Padding would end up in the file and shift every record after it.
static_assert(sizeof(KerningRecord) == 8);

/// A font whose glyphs have no place on the texture yet.
struct Font {
    QLX::FontFileHeader header;
    std::vector<FontFileGlyph> glyphs;
    std::vector<KerningRecord> kerning;
};

std::u32string CharacterRange(char32_t first, char32_t last) {
    std::u32string characters;
    for (char32_t c = first; c <= last; ++c) characters += c;
    return characters;
}

// Outlines are in ems with y growing downwards from the baseline. At size 40, outline 2 and shadow
// 3, the margin is 3: a letter from 0 to 0.5 across and from -0.75 to 0 down spans -3 to 23 and
// -33 to 6, which makes it 26 wide and 39 high. Rounding outwards keeps the edges from being cut
// off.
FontFileGlyph MeasureGlyph(char32_t character, const Outline& outline, const FontStyle& style) {
    // One clear pixel all round lets the edge fade out.
    const double margin = style.outline + 1;
    const int left = std::floor(outline.left * style.size - margin);
    const int top = std::floor(outline.top * style.size - margin);
    const int right = std::ceil(outline.right * style.size + margin);
    // The shadow falls straight down, so only the bottom needs room for it.
    const int bottom = std::ceil(outline.bottom * style.size + margin + style.shadow);
    return {.code = uint16_t(character),
            .width = right - left,
            .height = bottom - top,
            .offsetX = float(left),
            .offsetY = float(top),
            .drop = float(top - bottom),
            .advanceX = float(outline.advance * style.size + style.tracking)};
}

Picture DrawGlyph(const FontFileGlyph& glyph, const Outline& outline, const FontStyle& style) {
    // `doubled` is searched by char, and a code above ASCII would be cut down to one that might
    // match by chance; the first test keeps those out.
    const bool isDoubled = glyph.code <= '~' && style.doubled.find(glyph.code) != std::string::npos;
    const int density = isDoubled ? 2 : 1;
    // A doubled glyph gets twice the pixels each way, so 26 by 39 becomes 52 by 78. The glyph's
    // own measures and the viewBox stay as they are, so it takes the same space in the text but is
    // drawn finer.
    Picture picture{
        .source = style.typeface, .width = glyph.width * density, .height = glyph.height * density};

    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << glyph.offsetX << ' '
        << glyph.offsetY << ' ' << glyph.width << ' ' << glyph.height << "'>";
    const auto addLayer = [&](double drop, std::string_view colour, double spread) {
        // The path is in ems and the scale enlarges its stroke too, so the width is divided by the
        // size. Half of a stroke lies on each side of the path, hence the 2: outline 2 at size 40
        // gives 0.1, which is 4 pixels, 2 of them outside.
        svg << "<path transform='translate(0 " << drop << ") scale(" << style.size << ")' fill='"
            << colour << "' stroke='" << colour << "' stroke-linejoin='round' stroke-width='"
            << 2 * spread / style.size << "' d='" << outline.path << "'/>";
    };
    // Later layers cover earlier ones: shadow, outline, then the letter. The shadow is drawn only
    // along with an outline.
    if (style.outline > 0) {
        addLayer(style.shadow, kInk, style.outline);
        addLayer(0, kInk, style.outline);
    }
    addLayer(0, style.colour, 0);
    picture.svg = svg.str() + "</svg>";
    return picture;
}

std::vector<KerningRecord> MeasureKerning(const Typeface& typeface, std::u32string_view characters,
                                          double size) {
    std::vector<KerningRecord> pairs;
    for (const char32_t first : characters) {
        for (const char32_t second : characters) {
            const double amount = typeface.GetKerning(first, second);
            // The limit applies in ems, before scaling, so the same pairs are kept at every size.
            if (std::abs(amount) < kLeastKerning) continue;
            pairs.push_back({uint16_t(second), uint16_t(first), float(amount * size)});
        }
    }
    return pairs;
}

/// Appends a picture for each glyph to `pictures`.
Font DrawFont(const FontStyle& style, std::vector<Picture>& pictures) {
    const Typeface typeface(style.typeface);
    std::u32string characters =
        CharacterRange(' ', '~') + CharacterRange(0xA0, 0xFF) + std::u32string(kBeyondLatin1);
    // Characters the typeface lacks are dropped here, before kerning and drawing, so neither asks
    // for them.
    std::erase_if(characters, [&](char32_t character) { return !typeface.Has(character); });

    Font font{.kerning = MeasureKerning(typeface, characters, style.size)};
    for (const char32_t character : characters) {
        const Outline outline = typeface.GetOutline(character);
        font.glyphs.push_back(MeasureGlyph(character, outline, style));
        // One picture for each glyph, in the same order; MakeFontSheet relies on it.
        pictures.push_back(DrawGlyph(font.glyphs.back(), outline, style));
    }

    // The top of a letter lies above the baseline and is negative, so the sign is turned: -0.7 at
    // size 40 gives a cap height of 28.
    const double capHeight = std::round(-typeface.GetOutline('H').top * style.size);
    const double descender = typeface.GetOutline('p').bottom * style.size;
    font.header = {.sizeA = int32_t(style.size),
                   .sizeB = int32_t(style.size),
                   .glyphCount = int32_t(font.glyphs.size()),
                   .ascent = float(capHeight + style.headroom),
                   .descent = float(-descender),
                   .lineSpacing = float(style.lineSpacing),
                   .underlinePosition = float(-descender / 2),
                   .underlineThickness = 1,
                   .justifyThreshold = kJustifyThreshold};
    return font;
}

// Turns pixels into fractions of the texture: x 64 on a texture 256 wide gives 0.25. The size
// comes from the picture and not the glyph, as a doubled glyph covers twice its own width and
// height.
void MapGlyph(FontFileGlyph& glyph, const Placement& placement, const Texture& texture) {
    glyph.uMin = float(placement.x) / texture.width;
    glyph.vMin = float(placement.y) / texture.height;
    glyph.uMax = float(placement.x + placement.picture.width) / texture.width;
    glyph.vMax = float(placement.y + placement.picture.height) / texture.height;
}

template <typename Record>
void Append(std::string& bytes, const Record& record) {
    // Copies the bytes as they lie in memory, so a record must be plain data without pointers.
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string Serialise(const Font& font) {
    std::string bytes;
    Append(bytes, font.header);
    for (const FontFileGlyph& glyph : font.glyphs) Append(bytes, glyph);
    // The header counts only the glyphs, so the number of pairs goes ahead of them, as four bytes
    // whatever the size of size_t.
    Append(bytes, int32_t(font.kerning.size()));
    for (const KerningRecord& pair : font.kerning) Append(bytes, pair);
    return bytes;
}

}  // namespace

FontStyle ReadFontStyle(const XmlElement& element) {
    element.Expect({.attributes = {"name", "typeface", "size", "headroom", "lineSpacing",
                                   "tracking", "colour", "outline", "shadow", "doubled"}});
    const std::string& pattern = element.Text("typeface");
    // The typeface is looked up among those installed, so the bake depends on the machine's fonts.
    const fs::path typeface = FindTypeface(pattern);
    if (typeface.empty()) throw element.Fault("\"" + pattern + "\" is not installed");
    return {.name = element.Text("name"),
            .typeface = typeface,
            .size = element.Number("size"),
            .headroom = element.Number("headroom", 0),
            .lineSpacing = element.Number("lineSpacing"),
            .tracking = element.Number("tracking", 0),
            .colour = element.Text("colour", "white"),
            .outline = element.Number("outline", 0),
            .shadow = element.Number("shadow", 0),
            .doubled = element.Text("doubled", "")};
}

FontSheet MakeFontSheet(std::string name, const std::vector<FontStyle>& styles) {
    std::vector<Picture> pictures;
    std::vector<Font> fonts;
    fonts.reserve(styles.size());
    for (const FontStyle& style : styles) fonts.push_back(DrawFont(style, pictures));

    // Glyphs bring their own clear edge.
    FontSheet sheet{PackTexture(std::move(name), std::move(pictures), /*border=*/0)};
    // One iterator runs on through all the fonts, as their pictures were packed in one list. This
    // needs the placements in the order in which DrawFont added the pictures.
    auto placement = sheet.texture.placements.cbegin();
    for (Font& font : fonts) {
        for (FontFileGlyph& glyph : font.glyphs) MapGlyph(glyph, *placement++, sheet.texture);
        // Comes after the loop above, as the bytes must already hold the texture coordinates.
        sheet.fontFiles.push_back(Serialise(font));
    }
    return sheet;
}

}  // namespace bake
