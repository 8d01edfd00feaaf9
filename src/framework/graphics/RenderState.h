#pragma once

namespace QLX {

inline constexpr int kTextureUnits = 8;

/// A fragment shader with a way of blending: by alpha, unless the name says additive or opaque.
enum class Shader {
    /// Nothing chosen yet: the renderer records no draw.
    Default = 0,
    Texture = 1,
    TextureAdditive = 2,
    TextureOpaque = 3,
    TextureAlpha = 4,
    TextureLit = 5,
    TextureList = 6,
    DiffuseAlpha = 7,
    DiffuseAlphaAdditive = 8,
    Diffuse = 9,
    DiffuseAdditive = 10,
    DiffuseOpaque = 11,
    TextureAddTexture = 12,
    TextureAddDiffuse = 13,
    TextureModTexture = 14,
    TextureModDiffuse = 15,
    TextureModTextureAdditive = 16,
    TextureModDiffuseAdditive = 17,
    TextureTransition = 18,
};
inline constexpr int kShaderCount = 19;

/// How far `Shader::TextureTransition` has wiped its picture in: a float from 0 to 1.
inline constexpr const char* kUniformOpacity = "u_opacity";
/// The lines between which `Shader::TextureList` shows its picture: each a `Vec3` in view space,
/// and directions that point to the right.
inline constexpr const char* kUniformListTop = "u_pos0";
inline constexpr const char* kUniformListBottom = "u_pos1";
inline constexpr const char* kUniformListTopDirection = "u_dir0";
inline constexpr const char* kUniformListBottomDirection = "u_dir1";

enum class PrimitiveType {
    PointList = 1,
    LineList,
    LineStrip,
    TriangleList,
    TriangleStrip,
    TriangleFan,
};

/// A tested fragment passes when it is at least as near as what is there.
enum class DepthTest { None, ReadWrite, ReadOnly };

enum class TransformType { World, View, Projection };
inline constexpr int kTransformTypes = 3;

enum class BufferUsage {
    Static,
    Dynamic,
    /// Rewritten in every frame: ranges are handed out in a row and all freed at once.
    Stream,
};

/// Which memory a buffer lives in. GL offers no choice.
enum class BufferPool { Default };

}  // namespace QLX
