#pragma once

#include "bake/Catalogue.h"
#include "bake/Xml.h"

namespace bake {

/// The one document from which the game reads its texts, locations, heroes and challenges.
XmlElement JoinSettings(const Catalogue& catalogue);

}  // namespace bake
