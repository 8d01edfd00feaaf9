#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/resources/IResource.h"

namespace QLX {

class AnimationResource;
class IIOStream;
class Surface;
class Texture;

/// Turns a script entry of one type into a resource. Resources that the entry names must be
/// registered already.
class IResourceMaker {
public:
    virtual ~IResourceMaker() = default;

    /// `stream` is the file of the entry's "path", or null. Null when nothing can be made.
    virtual std::unique_ptr<IResource> Create(const ResourceParams& params,
                                              IIOStream* stream) const = 0;
};

/// "texture": the stream is an image file.
class TextureMaker : public IResourceMaker {
public:
    std::unique_ptr<IResource> Create(const ResourceParams& params,
                                      IIOStream* stream) const override;

    static std::unique_ptr<Texture> CreateTextureFromSurface(const ResourceParams& params,
                                                             const Surface* surface);
    static std::unique_ptr<Texture> CreateTextureFromFileInMemory(const ResourceParams& params,
                                                                  const unsigned char* bytes,
                                                                  int size);
    /// Gives the texture its image again. Does nothing when either is null.
    static void Restore(Texture* texture, IIOStream* stream);
};

/// "animation": a grid of "frames", "framesX" and "framesY" frames of "w" x "h" pixels from "x",
/// "y", with its origin at the fractions "ox", "oy" and drawn at "scale". It lies on the registered
/// "texture", or else on a texture of its own from the stream. Never null.
class AnimationMaker : public IResourceMaker {
public:
    std::unique_ptr<IResource> Create(const ResourceParams& params,
                                      IIOStream* stream) const override;

    /// Restores the animation's own texture, if it has one.
    static void Restore(AnimationResource* animation, IIOStream* stream);
};

/// "raw": the stream's bytes. An empty file makes nothing.
class RawResourceMaker : public IResourceMaker {
public:
    std::unique_ptr<IResource> Create(const ResourceParams& params,
                                      IIOStream* stream) const override;
};

/// "font": the font file in the raw resource "data", over the texture "image", at "scale". Where
/// the glyphs' picture is part of a sheet, "x", "y", "srcW" and "srcH" say where. A file that the
/// font refuses makes nothing, and one cut short is said once on standard error.
class FontMaker : public IResourceMaker {
public:
    std::unique_ptr<IResource> Create(const ResourceParams& params,
                                      IIOStream* stream) const override;
};

/// "model": a model file (.jem), Collada or OBJ from the stream, or else the number lists "pos",
/// "uv" and "tri". Its picture is the animation "anim" or the whole of "texture". Never null.
class ModelMaker : public IResourceMaker {
public:
    std::unique_ptr<IResource> Create(const ResourceParams& params,
                                      IIOStream* stream) const override;
};

/// The maker of exactly that type, or null.
const IResourceMaker* FindMaker(const CString<wchar_t>& type);

/// The smallest power of two that is at least `value`; 0 for 0, and where no int holds it.
int RoundPow2(int value);

}  // namespace QLX
