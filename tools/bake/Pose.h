#pragma once

#include <string>

#include "bake/Xml.h"

namespace bake {

/// The rider in one row of the pose table, as SVG that uses the parts by their ids and strokes the
/// limbs by their classes. The wheels touch the origin; a unit is half a pixel.
std::string DrawPose(const XmlElement& pose);

}  // namespace bake
