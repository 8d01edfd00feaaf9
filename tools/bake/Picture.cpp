/*
 * Turns SVG text into measured pictures and those into pixels. MakePicture parses the text, checks
 * its references and its frame grid, and keeps the expanded text; Render later draws that text
 * with librsvg on a cairo surface, converts the surface to unmultiplied pixels and bleeds the
 * colour. Faults in a drawing's links or size thus show up before anything is rendered.
 */
#include "bake/Picture.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <set>

#include "bake/Owned.h"
#include "bake/Xml.h"

namespace bake {
namespace {

constexpr int kLargestSide = 2048;

// Both sets hold ids with a leading "#", so that they can be compared directly.
struct Links {
    std::set<std::string> targets;
    std::set<std::string> references;
};

// Gathers from the whole tree before anything is compared, since a reference may come before the
// element it names.
void CollectLinks(const XmlElement& element, Links& links) {
    constexpr std::string_view kUrl = "url(";
    for (const auto& [name, value] : element.attributes) {
        if (name == "id") links.targets.insert("#" + value);
        if (name == "href") links.references.insert(value);
        if (value.starts_with(kUrl)) {
            // Takes what lies between the brackets: in "url(#sky)" the closing one is at 8, so 8 -
            // 4 = 4 characters from position 4 give "#sky".
            links.references.insert(value.substr(kUrl.size(), value.find(')') - kUrl.size()));
        }
    }
    for (const XmlElement& child : element.children) CollectLinks(child, links);
}

/// The renderer would leave out what a dangling reference stands for, without a word.
void CheckLinks(const XmlElement& root) {
    Links links;
    CollectLinks(root, links);
    for (const std::string& reference : links.references) {
        if (!links.targets.contains(reference)) {
            throw Error(root.source, "refers to \"" + reference + "\", which it does not define");
        }
    }
}

// A side of 512 splits into 4 cells, but 510 does not, as 2 pixels remain. The test for positive
// cells has to come before the remainder, which would otherwise divide by zero.
bool DividesInto(int side, int cells) {
    return side > 0 && side <= kLargestSide && cells > 0 && side % cells == 0;
}

// Cairo stores colours multiplied by alpha. Adding half the alpha rounds to the nearest value: a
// stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
Pixel Unmultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return uint8_t(((argb >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Image ReadSurface(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so the data must not be read before it.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which may be more than the width times four bytes.
    for (int y = 0; y < image.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.Width(); ++x) {
            uint32_t argb = 0;
            // A cairo ARGB32 pixel is one 32-bit word in the machine's byte order, so it is copied
            // as a whole and taken apart by shifts.
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            image.At(x, y) = Unmultiply(argb);
        }
    }
    return image;
}

}  // namespace

Picture MakePicture(std::string name, const fs::path& source, std::string_view svg) {
    XmlDocument document = ParseXml(svg, source);
    const XmlElement& root = document.root;
    CheckLinks(root);
    Picture picture{.name = std::move(name),
                    .source = source,
                    .svg = std::move(document.expandedText),
                    .width = int(root.Number("width")),
                    .height = int(root.Number("height")),
                    .columns = int(root.Number("data-columns", 1)),
                    .rows = int(root.Number("data-rows", 1))};
    // Later code divides the sides by the grid to get the frame size, and relies on there being no
    // remainder.
    if (!DividesInto(picture.width, picture.columns) ||
        !DividesInto(picture.height, picture.rows)) {
        throw Error(source, "each side must be 1 to " + std::to_string(kLargestSide) +
                                " pixels and a whole number of frames");
    }
    return picture;
}

Picture ReadPicture(const fs::path& file) {
    return MakePicture(file.stem(), file, ReadFile(file));
}

Image Render(const Picture& picture) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};

    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &failure));
    // Skipped when the text could not be loaded, so that the failure still holds the loading
    // error. Both steps report through the same variable.
    if (drawing) rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &failure);
    if (const Owned<GError, g_error_free> error{failure}) {
        throw Error(picture.source, error->message);
    }

    Image image = ReadSurface(surface.get());
    // Needed after reading, because fully transparent pixels come out of Unmultiply as black.
    image.BleedColour();
    return image;
}

}  // namespace bake
