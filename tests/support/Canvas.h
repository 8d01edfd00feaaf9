#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/AnimationData.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/RenderNode.h"
#include "framework/graphics/Renderer.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/VertexBuffer.h"
#include "platform/engine/Engine.h"

/// Real GL without a display: an engine, the `Graphics` device with the game's shaders, a vertex
/// buffer and a renderer. Declare it before whatever draws on it. One exists at a time.
///
///     Canvas canvas(64, 64);
///     sprite.SetVertexBuffer(canvas.Vertices());
///     canvas.Draw(sprite);
///     EXPECT_EQ(canvas.Pixel(3, 3), 0xff0000u);
class Canvas {
public:
    /// Also sets the display size. The camera starts as `UsePixelCamera` leaves it.
    explicit Canvas(int width = 576, int height = 1024);
    ~Canvas();

    /// One unit is one pixel, (0, 0) is the top left corner, and z runs from -1000 (near) to 1000.
    void UsePixelCamera();
    /// The game's: 1024 units tall at z = 0, (0, 0) in the middle, y down.
    void UseGameCamera();

    engine::Engine& GetEngine() { return *m_engine; }
    QLX::Graphics& Device() { return m_device; }
    QLX::Renderer& GetRenderer() { return m_renderer; }
    /// A stream buffer like the game's shared ones.
    QLX::VertexBuffer* Vertices() { return m_vertices; }

    /// One frame on black: runs `record`, flushes the renderer and moves the vertices on.
    void Draw(const std::function<void(QLX::Renderer&)>& record);
    void Draw(QLX::RenderNode& node);
    /// The GL draw calls of the last frame.
    int Draws() const { return m_engine->Statistics().draws; }

    /// 0xRRGGBB, counted from the top left.
    uint32_t Pixel(int x, int y);
    engine::Image Frame() const { return m_engine->GetView().ReadFrame(); }
    bool Save(const std::string& pngPath) const { return m_engine->GetView().SaveFrame(pngPath); }

    /// From 0xAARRGGBB pixels, row by row from the top. The canvas owns the texture.
    QLX::Texture* MakeTexture(int width, int height, const std::vector<uint32_t>& pixels);
    /// A picture of one colour, 0xAARRGGBB.
    QLX::AnimationData MakePicture(int width, int height, uint32_t color);

    /// Destroys the GL context, and restores the device and the canvas's own textures.
    void LoseContext();

private:
    struct OwnedTexture;

    std::unique_ptr<engine::Engine> m_engine;
    QLX::Graphics m_device;
    QLX::Renderer m_renderer;
    QLX::VertexBuffer* m_vertices;
    std::vector<OwnedTexture> m_textures;
};

/// Whether no channel of two 0xRRGGBB colours differs by more than `tolerance`.
bool ColorsMatch(uint32_t a, uint32_t b, int tolerance = 2);
