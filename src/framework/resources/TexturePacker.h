#pragma once

// A sheet is an XML document whose top element names a picture file in "imagePath" and has one
// child with "n", "x", "y", "w" and "h" for each part of it. The entries made from a sheet replace
// the script's entries of the same names.

namespace QLX {

class ResourceScript;
class XMLParser;

/// Adds the sheet's texture, from "game/", and an animation of one frame for each part.
void ParseTexturePackerResources(const XMLParser& sheet, ResourceScript& script);
/// Adds the sheet's texture, from "fonts/", and for each part a font and its glyph file.
void ParseTexturePackerFonts(const XMLParser& sheet, ResourceScript& script);

}  // namespace QLX
