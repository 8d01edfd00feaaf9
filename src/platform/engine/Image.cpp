#include "platform/engine/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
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
    SDL_RWops* file = surface ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
    if (!file) return false;
    const bool encoded = IMG_SavePNG_RW(surface.get(), file, /*freedst=*/0) == 0;
    // What is still buffered is written as the file closes, so a full disk may show only then.
    const bool closed = SDL_RWclose(file) == 0;
    return encoded && closed;
}

}  // namespace engine
