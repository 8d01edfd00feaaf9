#include "platform/engine/Image.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Writes the picture and closes `stream`. False unless all of it reached the file.
bool WritePng(SDL_Surface& surface, std::FILE* stream) {
    SDL_RWops* file = SDL_RWFromFP(stream, /*autoclose=*/SDL_TRUE);
    if (!file) {
        std::fclose(stream);
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(&surface, file, /*freedst=*/0) == 0;
    // What is still buffered is written as the file closes, so a full disk may show only then.
    const bool closed = SDL_RWclose(file) == 0;
    return encoded && closed;
}

/// Whether `path` still names the file that `status` describes.
bool StillNames(const std::string& path, const struct stat& status) {
    struct stat standing {};
    return lstat(path.c_str(), &standing) == 0 && standing.st_dev == status.st_dev &&
           standing.st_ino == status.st_ino;
}

}  // namespace

Image::Image(Size imageSize) : size(imageSize), pixels(Pitch() * imageSize.height) {}

void Image::FlipVertically() {
    if (pixels.empty()) return;
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(At(0, top), At(0, top) + Pitch(), At(0, bottom));
    }
}

bool DecodePixels(std::span<const uint8_t> encoded,
                  const std::function<void(Size, std::span<const uint8_t>)>& use) {
    if (encoded.empty() || encoded.size() > INT32_MAX) return false;
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SurfacePtr surface = Own(IMG_Load_RW(source, /*freesrc=*/1));
    const auto isPacked = [&] { return surface->pitch == surface->w * Image::kBytesPerPixel; };
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || !isPacked())) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0 || !isPacked()) return false;

    const size_t byteCount = static_cast<size_t>(surface->pitch) * surface->h;
    use({surface->w, surface->h}, {static_cast<const uint8_t*>(surface->pixels), byteCount});
    return true;
}

std::optional<Image> DecodeImage(std::span<const uint8_t> encoded) {
    Image image;
    const auto copy = [&image](Size size, std::span<const uint8_t> pixels) {
        image.size = size;
        image.pixels.assign(pixels.begin(), pixels.end());
    };
    if (!DecodePixels(encoded, copy)) return std::nullopt;
    return image;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.pixels.empty()) return false;
    const SurfacePtr surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.size.width, image.size.height,
        8 * Image::kBytesPerPixel, static_cast<int>(image.Pitch()), SDL_PIXELFORMAT_RGBA32));
    std::FILE* stream = surface ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!stream) return false;
    // Only a file is the picture's own to remove, not a device such as /dev/full.
    struct stat opened {};
    const bool isFile = fstat(fileno(stream), &opened) == 0 && S_ISREG(opened.st_mode);
    if (WritePng(*surface, stream)) return true;
    if (isFile && StillNames(path, opened)) std::remove(path.c_str());  // A piece is of no use.
    return false;
}

}  // namespace engine
