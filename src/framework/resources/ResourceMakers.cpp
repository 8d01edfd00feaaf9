/*
 * Builds each type of resource from its script entry and an optional file stream. FindMaker picks
 * the maker, and its Create returns a new resource that the caller owns, or null. Animations,
 * fonts and model pictures look up other resources by name while they are made, so those must come
 * earlier in the script. The two Restore methods refill textures in place and make no new objects.
 */
#include "framework/resources/ResourceMakers.h"

#include <utility>

#include "framework/core/Math.h"
#include "framework/core/StringUtil.h"
#include "framework/core/Unicode.h"
#include "framework/io/Unreadable.h"
#include "framework/model/ColladaParser.h"
#include "framework/model/ObjParser.h"
#include "framework/model/ValueList.h"
#include "framework/resources/AnimationResource.h"
#include "framework/resources/ModelResource.h"
#include "framework/resources/RawResource.h"
#include "framework/resources/Resources.h"
#include "framework/text/BitMapFont.h"

namespace QLX {
namespace {

// A parameter that is written but empty counts as absent.
bool Has(const ResourceParams& params, const wchar_t* name) {
    return !params.GetParamValue(name).IsEmpty();
}

/// The registered resource that a parameter names.
template <typename T>
T* FindNamedBy(const ResourceParams& params, const wchar_t* name) {
    return Has(params, name) ? FindResource<T>(params.GetParamValue(name).GetString()) : nullptr;
}

/// Empty for a null stream, and for one that cannot be read to its end.
Array<unsigned char> ReadBytes(IIOStream* stream) {
    Array<unsigned char> bytes;
    // Drops the part that was read, so that callers can take an empty array as the one sign of
    // failure.
    if (stream && !ReadAll(*stream, bytes)) bytes.RemoveAll();
    return bytes;
}

// A null or unreadable stream arrives at the texture as zero bytes, and CreateFromFileInMemory
// decides what becomes of them.
std::unique_ptr<Texture> ReadTexture(const ResourceParams& params, IIOStream* stream) {
    const Array<unsigned char> bytes = ReadBytes(stream);
    return TextureMaker::CreateTextureFromFileInMemory(params, bytes.GetData(), bytes.GetCount());
}

/// Such a font draws, but without some of its characters.
void SayCutShort(const ResourceParams& params, const RawResource& data) {
    // Reported directly and not through a LoadResult, because the font is still made: the load
    // does not count it as a failure.
    const CString<char> why =
        Narrow(data.GetPath()) + " is cut short, so it keeps only the glyphs that are whole";
    ReportUnreadable(Narrow(params.GetName()).GetString(), why.GetString());
}

AnimationData ReadAnimation(const ResourceParams& params, ITexture* texture) {
    int width = params.GetInt(L"w");
    int height = params.GetInt(L"h");
    // A "w" or "h" that is missing or 0 takes the full size of the texture, whatever "x" and "y"
    // are. With no texture it stays 0.
    if (texture && width == 0) width = texture->GetWidth();
    if (texture && height == 0) height = texture->GetHeight();
    const FrameGrid grid =
        FrameGrid{params.GetInt(L"frames"), params.GetInt(L"framesX"), params.GetInt(L"framesY")}
            .Completed();

    AnimationData animation;
    animation.Initialize(texture, params.GetInt(L"x"), params.GetInt(L"y"), width, height,
                         grid.frames, grid.framesX, grid.framesY);
    animation.ox = params.GetFloat(L"ox");
    animation.oy = params.GetFloat(L"oy");
    const float scale = params.GetFloat(L"scale", 1);
    // Initialize was given the unscaled size, so the scaled one is set only after it. The fraction
    // is cut off: a width of 33 at scale 0.5 becomes 16.
    animation.width = TruncateToInt(width * scale);
    animation.height = TruncateToInt(height * scale);
    return animation;
}

AnimationData ReadModelPicture(const ResourceParams& params) {
    // "anim" wins over "texture". An "anim" that is not registered falls through to "texture", and
    // with neither the picture is a default one.
    if (const auto* named = FindNamedBy<AnimationResource>(params, L"anim")) {
        return named->GetAnimation();
    }
    if (!Has(params, L"texture")) return {};
    return AnimationData::OfWhole(FindNamedBy<ITexture>(params, L"texture"));
}

// Goes by the extension alone, in upper or lower case, and does not look at the content.
bool IsModelFile(const CString<wchar_t>& path) {
    const FileName name = Narrow(path).GetString();
    return StringCmpA_i(name.GetExtension().GetString(), "jem") == 0;
}

void ReadModelText(const CString<wchar_t>& text, Model& model) {
    // A "<" anywhere in the text marks it as Collada. Text without one is read as OBJ and returns
    // early, so the steps below run for Collada only.
    if (text.IndexOf(0, L"<") < 0) {
        ObjParser::Parse(text, model);
        return;
    }
    ColladaParser().Parse(text, model);
    // A skin gives the mesh its own shape only with the skeleton in its rest pose.
    model.ResetTransformHeirarchy();
    model.CalcTransformHeirarchy();
    model.CalcFinalGeometry();
    model.CalculateFaceNormals();
}

// Commas and white space separate alike, so "0,0 1,0" reads as the four values 0, 0, 1, 0.
template <typename T>
Array<T> ReadList(const ResourceParams& params, const wchar_t* name) {
    Array<T> values;
    ParseValues(params.GetParamValue(name).GetString(), values, L", \t\r\n");
    return values;
}

void ReadInlineModel(const ResourceParams& params, Model& model) {
    const auto pos = ReadList<float>(params, L"pos");
    // Numbers left over at the end are ignored: 7 of them make two positions, and the seventh is
    // dropped. The loops for "uv" and "tri" treat a remainder the same way.
    for (int i = 0; i + 3 <= pos.GetCount(); i += 3) model.AddPos({pos[i], pos[i + 1], pos[i + 2]});
    const auto uv = ReadList<float>(params, L"uv");
    for (int i = 0; i + 2 <= uv.GetCount(); i += 2) model.AddUV({uv[i], uv[i + 1]});

    const auto tri = ReadList<int>(params, L"tri");
    // One index serves both lists, so "pos" and "uv" must run in parallel: index 2 means the third
    // position and the third uv. Both lists go in before the faces that refer to them.
    const auto corner = [&tri](int i) { return ModelVertex{.position = tri[i], .uv = tri[i]}; };
    for (int i = 0; i + 3 <= tri.GetCount(); i += 3) {
        model.AddFaceIfValid(std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
    model.CalcFinalGeometry();
}

}  // namespace

std::unique_ptr<IResource> TextureMaker::Create(const ResourceParams& params,
                                                IIOStream* stream) const {
    return ReadTexture(params, stream);
}

std::unique_ptr<Texture> TextureMaker::CreateTextureFromSurface(const ResourceParams& params,
                                                                const Surface* surface) {
    auto texture = std::make_unique<Texture>(params);
    // On failure the unique_ptr frees the texture that was begun, so the caller gets a finished
    // one or null.
    if (!surface || !texture->CreateFromSurface(*surface)) return nullptr;
    return texture;
}

std::unique_ptr<Texture> TextureMaker::CreateTextureFromFileInMemory(const ResourceParams& params,
                                                                     const unsigned char* bytes,
                                                                     int size) {
    auto texture = std::make_unique<Texture>(params);
    if (!texture->CreateFromFileInMemory(bytes, size)) return nullptr;
    return texture;
}

// Fills the same object again, so the pointers to it that animations and fonts were given stay
// good.
void TextureMaker::Restore(Texture* texture, IIOStream* stream) {
    if (!texture) return;
    const Array<unsigned char> bytes = ReadBytes(stream);
    texture->CreateFromFileInMemory(bytes.GetData(), bytes.GetCount());
}

std::unique_ptr<IResource> AnimationMaker::Create(const ResourceParams& params,
                                                  IIOStream* stream) const {
    // An entry with "texture" ignores its stream. An own texture gets empty parameters, since it
    // is not registered under a name. If it cannot be read, the animation is made with a null
    // texture.
    std::unique_ptr<Texture> own = Has(params, L"texture") ? nullptr : ReadTexture({}, stream);
    ITexture* texture = own ? own.get() : FindNamedBy<ITexture>(params, L"texture");
    // The animation data points at the own texture, so the resource takes ownership of it to keep
    // it alive. Moving the unique_ptr does not move the texture, so the pointer stays valid.
    return std::make_unique<AnimationResource>(params, ReadAnimation(params, texture),
                                               std::move(own));
}

void AnimationMaker::Restore(AnimationResource* animation, IIOStream* stream) {
    // A shared texture is not restored here: it is a registered resource, and ReloadTextures
    // reaches it by itself.
    if (animation) TextureMaker::Restore(animation->GetOwnTexture(), stream);
}

std::unique_ptr<IResource> RawResourceMaker::Create(const ResourceParams& params,
                                                    IIOStream* stream) const {
    Array<unsigned char> bytes = ReadBytes(stream);
    // Returning null makes LoadResources count an empty file as a failure.
    if (bytes.IsEmpty()) return nullptr;
    return std::make_unique<RawResource>(params, std::move(bytes));
}

std::unique_ptr<IResource> FontMaker::Create(const ResourceParams& params,
                                             IIOStream* /*stream*/) const {
    auto* texture = FindNamedBy<ITexture>(params, L"image");
    const auto* data = FindNamedBy<RawResource>(params, L"data");
    // The stream goes unused because the font file was loaded earlier as the raw resource "data".
    // Both parts must be registered by now.
    if (!Has(params, L"name") || !texture || !data) return nullptr;

    auto font = std::make_unique<BitMapFont>(params, texture);
    MemoryStream file = data->Open();
    const FontLoad loaded = font->Load(file);
    if (loaded == FontLoad::Refused) return nullptr;
    if (loaded == FontLoad::CutShort) SayCutShort(params, *data);
    const int width = params.GetInt(L"srcW");
    const int height = params.GetInt(L"srcH");
    // Applied only when both sizes are given and positive. They are rounded up to powers of two,
    // so a "srcW" of 200 is passed as 256 and 256 stays as it is.
    if (width > 0 && height > 0) {
        font->SetTexturePacking(params.GetInt(L"x"), params.GetInt(L"y"), RoundPow2(width),
                                RoundPow2(height));
    }
    // Comes after Load, since there are no glyphs to scale before it.
    font->ScaleGlyphs(params.GetFloat(L"scale", 1));
    return font;
}

std::unique_ptr<IResource> ModelMaker::Create(const ResourceParams& params,
                                              IIOStream* stream) const {
    Model model;
    // An empty file counts as none, so the entry can still fall back on its number lists.
    const bool hasFile = stream && stream->GetSize() > 0;
    if (hasFile && IsModelFile(params.GetParamValue(L"path"))) {
        model.Deserialize(*stream);
    } else if (hasFile) {
        ReadModelText(ReadText(*stream), model);
    } else if (Has(params, L"pos") && Has(params, L"uv") && Has(params, L"tri")) {
        ReadInlineModel(params, model);
    }
    // Reached in every case: with no usable source the model stays empty but is registered all the
    // same.
    return std::make_unique<ModelResource>(params, ReadModelPicture(params), std::move(model));
}

// The makers are built on the first call, hold no state and live until the program ends, so
// callers share them and must not delete them. Case matters: "Texture" gives null, and
// LoadResources passes over such an entry.
const IResourceMaker* FindMaker(const CString<wchar_t>& type) {
    static const TextureMaker texture;
    static const AnimationMaker animation;
    static const RawResourceMaker raw;
    static const FontMaker font;
    static const ModelMaker model;

    if (type == L"texture") return &texture;
    if (type == L"animation") return &animation;
    if (type == L"raw") return &raw;
    if (type == L"font") return &font;
    if (type == L"model") return &model;
    return nullptr;
}

int RoundPow2(int value) {
    // Values up to 1 skip the rounding, and the outer max turns negative results into 0: -5 gives
    // 0, 1 gives 1 and 5 gives 8.
    return std::max(value <= 1 ? value : NextPowerOf2(value), 0);
}

}  // namespace QLX
