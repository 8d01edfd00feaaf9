/*
 * Sets up an offscreen GL engine with the device, renderer and vertex buffer that drawing needs,
 * and reads the result back pixel by pixel. A draw records into the renderer from inside the
 * engine's frame, through an overlay that exists for that frame only. Textures made here keep
 * their source image, from which they are uploaded again after a context loss.
 */
#include "support/Canvas.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "framework/graphics/Surface.h"

using namespace QLX;

namespace {

constexpr int kVertices = 16384;
constexpr int kIndices = 65536;

std::unique_ptr<engine::Engine> StartEngine(engine::Size size) {
    std::string error;
    auto started = engine::Engine::CreateOffscreen(size, error);
    if (!started) throw std::runtime_error(error);
    return started;
}

}  // namespace

struct Canvas::OwnedTexture {
    Surface image;
    std::unique_ptr<Texture> texture = std::make_unique<Texture>();
};

// Members are built in the order of their declaration, so the engine has started before the device
// makes the vertex buffer, and it is destroyed last.
Canvas::Canvas(int width, int height)
    : m_engine(StartEngine({width, height})),
      m_renderer(kIndices),
      m_vertices(m_device.CreateVertexBuffer(kVertices, Vertex::kTraits, USAGE_STREAM)) {
    if (!m_device.Initialize()) throw std::runtime_error("the shaders did not load");
    SetDisplaySize(width, height);
    UsePixelCamera();
}

// Defined here because the vector can only destroy `OwnedTexture` where that type is complete.
Canvas::~Canvas() = default;

void Canvas::UsePixelCamera() {
    Transform projection;
    // For a width of 576, x = 0 maps to -1 and x = 576 to 1. The negative y scale turns y down.
    projection.Scale({2.0f / GetDisplayWidth(), -2.0f / GetDisplayHeight(), 0.001f});
    projection.SetTranslation({-1, 1, 0});
    m_renderer.SetTransform(TRANSFORM_VIEW, {});
    m_renderer.SetTransform(TRANSFORM_PROJECTION, projection);
}

void Canvas::UseGameCamera() {
    constexpr float kFocalLength = 640;
    const float halfWidth = GetDisplayWidth() / 2.0f;
    const float halfHeight = GetDisplayHeight() / 2.0f;
    Transform view;
    // On a display 512 pixels tall the scale is 0.5, so y = 512 becomes 256, the bottom edge at z
    // = 0.
    view.Scale({halfHeight / 512, halfHeight / 512, 1});
    view.SetTranslation({0, 0, kFocalLength});
    Transform projection;
    projection.PerspectiveLH(-halfWidth, halfWidth, halfHeight, -halfHeight, kFocalLength, 160,
                             2000);
    m_renderer.SetTransform(TRANSFORM_VIEW, view);
    m_renderer.SetTransform(TRANSFORM_PROJECTION, projection);
}

void Canvas::Draw(const std::function<void(Renderer&)>& record) {
    m_engine->SetOverlay([this, &record] {
        record(m_renderer);
        m_renderer.Render();
    });
    m_engine->DrawFrame();
    // The overlay refers to `record`, which may not outlive this call.
    m_engine->SetOverlay(nullptr);
    m_vertices->NextFrame();
}

void Canvas::Draw(RenderNode& node) {
    Draw([&node](Renderer& renderer) { node.Render(renderer); });
}

uint32_t Canvas::Pixel(int x, int y) {
    std::array<uint8_t, Graphics::kScreenPixelSize> rgb{};
    // GL counts rows from the bottom: in a frame 512 tall, y = 0 reads row 511.
    const int bottomRow = m_engine->GetView().FrameSize().height - 1;
    m_device.GetScreenPixels(x, bottomRow - y, 1, 1, rgb.data());
    return PackColor(rgb[0], rgb[1], rgb[2], 0);
}

Texture* Canvas::MakeTexture(int width, int height, const std::vector<uint32_t>& pixels) {
    OwnedTexture owned{Surface(width, height, kFormatARGB32)};
    for (int i = 0; i < width * height; ++i) {
        // `at` throws when `pixels` holds fewer than width * height entries.
        owned.image.SetColor(i % width, i / width, pixels.at(i));
    }
    if (!owned.texture->CreateFromSurface(owned.image)) throw std::runtime_error("no texture");
    // The vector may move its entries as it grows, but the texture itself stays put on the heap,
    // so the returned pointer remains valid.
    return m_textures.emplace_back(std::move(owned)).texture.get();
}

AnimationData Canvas::MakePicture(int width, int height, uint32_t color) {
    return AnimationData::OfWhole(
        MakeTexture(width, height, std::vector<uint32_t>(width * height, color)));
}

void Canvas::LoseContext() {
    if (!m_engine->LoseContext()) throw std::runtime_error("the context did not come back");
    m_device.Restore();
    // The same `Texture` objects are filled again, after the device is restored, so pointers to
    // them still hold.
    for (const OwnedTexture& owned : m_textures) owned.texture->CreateFromSurface(owned.image);
}

bool ColorsMatch(uint32_t a, uint32_t b, int tolerance) {
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance &&
           std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}
