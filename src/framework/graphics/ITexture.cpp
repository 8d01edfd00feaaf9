/*
 * Hands a dying texture's address to the holders, which drop it.
 */
#include "framework/graphics/ITexture.h"

#include "framework/graphics/TextureHolder.h"

namespace QLX {

ITexture::~ITexture() {
    TextureHolder::ForgetEverywhere(this);
}

}  // namespace QLX
