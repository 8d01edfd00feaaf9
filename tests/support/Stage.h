/*
 * Gives a test a small world to put widgets in, with the game's camera, input listeners and a root
 * element. Touches and colour lookups take world points and go through one conversion to pixels,
 * so a test can press a spot and read its colour with the same coordinates. The stage is itself
 * the scene handed to the listeners, and its input step passes on to the root. Pictures and fonts
 * go into the global resources under a name and borrow textures from the canvas.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/resources/AnimationResource.h"
#include "framework/resources/Resources.h"
#include "framework/text/Font.h"
#include "shell/input/InputHandlers.h"
#include "shell/input/KeyboardDevice.h"
#include "shell/input/TouchDevice.h"
#include "shell/input/TypingDevice.h"
#include "shell/scene/GameTime.h"
#include "shell/scene/IScene.h"
#include "shell/ui/UIElement.h"
#include "support/Canvas.h"

/// What a widget or an effect needs around it: a canvas under the game's view, the input devices
/// wired to a root element, and pictures and fonts made to order.
class Stage : public testing::Test, private IScene {
protected:
    /// Half a pixel to the unit, so that mixing the two up shows.
    static constexpr int kWidth = 288;
    static constexpr int kHeight = 512;
    static constexpr float kPixelsPerUnit = kHeight / kWorldHeight;
    static constexpr int kGlyphSize = 20;

    // The canvas starts with its pixel camera. The view is rebuilt before its two matrices are
    // copied over that one.
    Stage() {
        ResetCamera();
        RebuildView();
        m_canvas.GetRenderer().SetTransform(QLX::TRANSFORM_VIEW, g_viewT);
        m_canvas.GetRenderer().SetTransform(QLX::TRANSFORM_PROJECTION, g_projT);
    }
    // This body runs before the members are destroyed, so the resources are purged while the
    // canvas still owns their textures.
    ~Stage() override { QLX::Resources::GetInstance()->Purge(); }

    QLX::VertexBuffer* Vertices() { return m_canvas.Vertices(); }

    static void AddPicture(const wchar_t* name, const QLX::AnimationData& picture) {
        QLX::Resources::GetInstance()->Add(
            std::make_unique<QLX::AnimationResource>(Named(name), picture));
    }
    void AddPicture(const wchar_t* name, int width, int height, uint32_t color) {
        AddPicture(name, m_canvas.MakePicture(width, height, color));
    }
    /// Every character is a white square of `kGlyphSize`.
    void AddFont(const wchar_t* name) {
        QLX::Resources::GetInstance()->Add(
            std::make_unique<BlockFont>(name, m_canvas.MakeTexture(1, 1, {0xFFFFFFFF})));
    }

    /// These take points of the world.
    void Press(float x, float y) { m_touches.began(TouchAt(x, y)); }
    void Move(float x, float y) { m_touches.moved(TouchAt(x, y)); }
    void Release(float x, float y) { m_touches.ended(TouchAt(x, y)); }
    // No simulation step passes between the press and the release.
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    // Reads the frame last drawn, so call `Play` first. Fractions of a pixel are cut off: x = 11
    // gives 149.5 and reads column 149.
    uint32_t ColorAt(float x, float y) {
        const engine::Point pixel = TouchAt(x, y).location;
        return m_canvas.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    template <typename Simulated>
    static void Step(Simulated& simulated, int steps) {
        // Simulates only; nothing is drawn.
        for (int i = 0; i < steps; ++i) simulated.Simulate(kSimulationStep);
    }
    /// Steps the root's tree, then draws it.
    void Play(int steps) {
        // However many steps run, the tree is framed and drawn once, after the last. With 0 steps
        // it is just drawn.
        for (int i = 0; i < steps; ++i) m_root.SimulateAll(kSimulationStep);
        m_root.FrameAll();
        m_canvas.Draw([this](QLX::Renderer& renderer) { m_root.RenderAll(renderer); });
    }

    Canvas m_canvas{kWidth, kHeight};
    KeyboardDevice m_keyboard;
    TypingDevice m_typing;
    TouchDevice m_touch;
    UIElement m_root;
    // The listeners are declared last, so the devices and the root exist when `*this` is handed
    // over.
    engine::TouchListener m_touches = MakeTouchListener(*this);
    engine::KeyListener m_keys = MakeKeyListener(*this);

private:
    class BlockFont : public QLX::Font {
    public:
        BlockFont(const wchar_t* name, QLX::ITexture* texture) : Font(Named(name)) {
            m_metrics.ascent = m_metrics.lineSpacing = kGlyphSize;
            // The single texel is stretched over the whole square. Each character advances by its
            // full width, so three take 60 units with no gap.
            m_glyph = {.texture = texture,
                       .uMax = 1,
                       .vMax = 1,
                       .width = kGlyphSize,
                       .height = kGlyphSize,
                       .offsetY = -kGlyphSize,
                       .advanceX = kGlyphSize};
        }
        // Spaces get the same white square as any other character.
        const QLX::Glyph& GetGlyph(wchar_t /*character*/) const override { return m_glyph; }

    private:
        QLX::Glyph m_glyph;
    };

    static QLX::ResourceParams Named(const wchar_t* name) {
        QLX::ResourceParams params;
        params.AddParam(L"name", name);
        return params;
    }

    // The world's origin is the middle of the canvas: (100, -40) becomes pixel (144 + 50, 256 -
    // 20) = (194, 236). Fields not named keep their defaults, so a press, a move and a release
    // differ only in location.
    static engine::Touch TouchAt(float x, float y) {
        return {.location = {kWidth / 2 + x * kPixelsPerUnit, kHeight / 2 + y * kPixelsPerUnit}};
    }

    void SceneEnter() override {}
    void SceneExit() override {}
    void SceneInput() override { m_root.ProcessInput(); }
    void SceneFrame(double /*dt*/) override {}
    void SceneRender() override {}
};
