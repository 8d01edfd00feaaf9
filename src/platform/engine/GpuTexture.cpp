/*
 * Creates flat and cube textures and uploads their pixels. Every load first passes through
 * `Create`, which checks the size and replaces the old texture object only when the size is
 * accepted. Uploads and sampling changes bind the texture in a scope, so unit 0 gets its earlier
 * binding back.
 */
#include "platform/engine/GpuTexture.h"

#include <algorithm>

#include "platform/engine/Image.h"

namespace engine {
namespace {

void Upload(GLenum face, Size size, std::span<const uint8_t> pixels) {
    glTexImage2D(face, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
}

}  // namespace

bool GpuTexture::Load(const Image& image) {
    return Load(image.size, image.pixels);
}

bool GpuTexture::Load(Size size, std::span<const uint8_t> pixels) {
    if (!Create(GL_TEXTURE_2D, size)) return false;
    const gl::ScopedTexture bound(Name());
    Upload(GL_TEXTURE_2D, size, pixels);
    return true;
}

bool GpuTexture::LoadCube(std::span<const Image, kCubeFaces> faces) {
    // Taking both sides from the first width tests shape and equality at once: a first face of 64
    // x 32 fails against 64 x 64.
    const Size square = {faces[0].size.width, faces[0].size.width};
    const auto isSquare = [&](const Image& face) { return face.size == square; };
    if (!std::all_of(faces.begin(), faces.end(), isSquare)) return false;
    if (!Create(GL_TEXTURE_CUBE_MAP, square)) return false;

    const gl::ScopedTexture bound(Name(), m_target);
    for (GLenum i = 0; i < kCubeFaces; ++i) {
        // The six face targets are consecutive numbers in the order +x, -x, +y, -y, +z, -z.
        Upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, square, faces[i].pixels);
    }
    return true;
}

void GpuTexture::SetSampling(GLenum filter, GLenum wrap) {
    if (Name() == 0) return;
    const gl::ScopedTexture bound(Name(), m_target);
    glTexParameteri(m_target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(m_target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(m_target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(m_target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void GpuTexture::Bind(int unit) const {
    if (Name() != 0) gl::BindTexture(unit, Name(), m_target);
}

bool GpuTexture::Create(GLenum target, Size size) {
    // Stays 0 if GL gives no answer, and then every size is refused.
    GLint longest = 0;
    glGetIntegerv(target == GL_TEXTURE_2D ? GL_MAX_TEXTURE_SIZE : GL_MAX_CUBE_MAP_TEXTURE_SIZE,
                  &longest);
    if (std::min(size.width, size.height) < 1) return false;
    if (std::max(size.width, size.height) > longest) return false;

    // The assignment deletes the earlier texture, so it waits until the size has passed.
    m_object = gl::Object(gl::Object::Kind::Texture);
    m_target = target;
    // Uses `m_target`, which must be set by now. GL's default minifying filter wants mipmaps, and
    // with none uploaded the texture would not sample properly.
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return Name() != 0;
}

}  // namespace engine
