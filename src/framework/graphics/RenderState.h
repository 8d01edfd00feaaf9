#pragma once

namespace QLX {

inline constexpr int kTextureUnits = 8;

/// A fragment shader with a way of blending: by alpha, unless the name says additive or opaque.
enum Shader : int {
    /// Nothing chosen yet: the renderer records no draw.
    SHADER_DEFAULT = 0,
    SHADER_TEXTURE = 1,
    SHADER_TEXTURE_ADDITIVE = 2,
    SHADER_TEXTURE_OPAQUE = 3,
    SHADER_TEXTURE_ALPHA = 4,
    SHADER_TEXTURE_LIT = 5,
    SHADER_TEXTURE_LIST = 6,
    SHADER_DIFFUSE_ALPHA = 7,
    SHADER_DIFFUSE_ALPHA_ADDITIVE = 8,
    SHADER_DIFFUSE = 9,
    SHADER_DIFFUSE_ADDITIVE = 10,
    SHADER_DIFFUSE_OPAQUE = 11,
    SHADER_TEXTURE_ADD_TEXTURE = 12,
    SHADER_TEXTURE_ADD_DIFFUSE = 13,
    SHADER_TEXTURE_MOD_TEXTURE = 14,
    SHADER_TEXTURE_MOD_DIFFUSE = 15,
    SHADER_TEXTURE_MOD_TEXTURE_ADDITIVE = 16,
    SHADER_TEXTURE_MOD_DIFFUSE_ADDITIVE = 17,
    SHADER_TEXTURE_TRANSITION = 18,
};
inline constexpr int kShaderCount = 19;

/// How far `SHADER_TEXTURE_TRANSITION` has wiped its picture in: a float from 0 to 1.
inline constexpr const char* kUniformOpacity = "u_opacity";
/// The lines between which `SHADER_TEXTURE_LIST` shows its picture: each a `Vec3` in view space,
/// and directions that point to the right.
inline constexpr const char* kUniformListTop = "u_pos0";
inline constexpr const char* kUniformListBottom = "u_pos1";
inline constexpr const char* kUniformListTopDirection = "u_dir0";
inline constexpr const char* kUniformListBottomDirection = "u_dir1";

enum PRIMITIVETYPE : int {
    PT_POINTLIST = 1,
    PT_LINELIST,
    PT_LINESTRIP,
    PT_TRIANGLELIST,
    PT_TRIANGLESTRIP,
    PT_TRIANGLEFAN,
};

/// A tested fragment passes when it is at least as near as what is there.
enum DEPTHTEST : int { DEPTHTEST_NONE, DEPTHTEST_READWRITE, DEPTHTEST_READONLY };

enum TRANSFORMTYPE : int { TRANSFORM_WORLD, TRANSFORM_VIEW, TRANSFORM_PROJECTION };
inline constexpr int kTransformTypes = 3;

enum BUFFERUSAGE : int {
    USAGE_STATIC,
    USAGE_DYNAMIC,
    /// Rewritten in every frame: ranges are handed out in a row and all freed at once.
    USAGE_STREAM,
};

/// Which memory a buffer lives in. GL offers no choice.
enum BUFFERPOOL : int { POOL_DEFAULT };

}  // namespace QLX
