#pragma once

#include <string>

#include "bake/Files.h"
#include "bake/Owned.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace bake {

/// The shape of one character. Lengths are in ems from the pen, with y pointing down.
struct Outline {
    /// SVG path data; empty for a space.
    std::string path;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double advance = 0;
};

/// The file of the installed typeface that fits a pattern such as "Comic Neue:style=Bold", or an
/// empty path.
fs::path FindTypeface(const std::string& pattern);

class Typeface {
public:
    explicit Typeface(const fs::path& file);

    bool Has(char32_t character) const;
    Outline GetOutline(char32_t character) const;
    /// What to add to the advance of `first` when `second` follows, in ems.
    double GetKerning(char32_t first, char32_t second) const;

private:
    static void Release(FT_LibraryRec_* library);
    static void ReleaseShaper(hb_font_t* shaper);

    Owned<FT_LibraryRec_, Release> m_library;
    /// Goes with the library.
    FT_FaceRec_* m_face = nullptr;
    /// Kerning lies in the OpenType layout tables, which FreeType does not read.
    Owned<hb_font_t, ReleaseShaper> m_shaper;
};

}  // namespace bake
