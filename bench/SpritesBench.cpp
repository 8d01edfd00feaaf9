// The same 4000 turning, blended sprites three ways: through the framework, through SDL's
// renderer, and as one draw of ready-made vertices, which no sprite layer can beat.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "framework/graphics/Sprite.h"
#include "framework/graphics/TransformBytes.h"
#include "platform/engine/GpuBuffer.h"
#include "platform/engine/Program.h"
#include "support/AllocationCounter.h"
#include "support/Canvas.h"

using namespace QLX;

namespace {

constexpr int kWidth = 576;
constexpr int kHeight = 1024;
// ReadyMadeQuads has 16-bit indices and four vertices for each sprite. 4000 sprites need 16000
// vertices, and 65536 / 4 = 16384 sprites would be the most.
constexpr int kSprites = 4000;
constexpr float kSpriteSize = 4;
constexpr int kTextureSize = 16;
constexpr uint32_t kTexel = 0xc0ff8020;
/// In radians.
constexpr float kTurnPerFrame = 0.05f;

struct Placement {
    Vec3 position;
    float angle = 0;

    // Starts from the stored angle each time and leaves the placement as it is, so rounding errors
    // do not pile up over the frames. The two rows are perpendicular and of length one, so the
    // size stays the same.
    Transform After(float turn) const {
        const float cosine = std::cos(angle + turn);
        const float sine = std::sin(angle + turn);
        Transform transform;
        transform.SetRow(0, {cosine, sine, 0});
        transform.SetRow(1, {-sine, cosine, 0});
        transform.SetTranslation(position);
        return transform;
    }
};

std::vector<Placement> Scatter() {
    // The fixed seed gives the same placements on each call. The benchmarks stay comparable that
    // way, and AsOneDraw can call again to learn where its first sprite lies.
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> unit;
    std::vector<Placement> placements(kSprites);
    for (Placement& placement : placements) {
        // Braces evaluate from left to right, so the numbers drawn are always x, y and angle in
        // that order. The angle lies between 0 and half a turn.
        placement = {{unit(generator) * kWidth, unit(generator) * kHeight}, unit(generator) * kPi};
    }
    return placements;
}

/// Times `draw(turn)` up to the last pixel, after one frame in which the driver compiles.
template <typename Draw>
void TimeFrames(benchmark::State& state, Draw draw) {
    float turn = 0;
    draw(turn);
    glFinish();
    // Counting starts after the warm-up frame, so what is allocated once at the start does not
    // show.
    const AllocationCounter allocations;
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto frame : state) {
        draw(turn += kTurnPerFrame);
        glFinish();
    }
    // Read before the counters are filled in, since adding to that map allocates too.
    const auto allocated = static_cast<double>(allocations.Count());
    // The total of all timed frames, unlike the time below, which is divided by their number.
    state.counters["allocations"] = allocated;
    // Unlike the CPU column, this includes the threads of a software renderer.
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["process_ms"] = {milliseconds, benchmark::Counter::kAvgIterations};
}

void ThroughTheGame(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    Sprite model;
    model.SetVertexBuffer(canvas.Vertices());
    model.SetAnimation(canvas.MakePicture(kTextureSize, kTextureSize, kTexel));
    model.SetShader(SHADER_TEXTURE);
    model.SetSize({kSpriteSize, kSpriteSize});
    model.SetOrigin({0.5f, 0.5f});
    // All sprites are copies of one model, so they differ only in the transform that each frame
    // sets.
    std::vector<Sprite> sprites(kSprites, model);
    const std::vector<Placement> placements = Scatter();

    TimeFrames(state, [&](float turn) {
        const auto record = [&](Renderer& renderer) {
            for (int i = 0; i < kSprites; ++i) {
                sprites[i].SetTransform(placements[i].After(turn));
                sprites[i].Render(renderer);
            }
        };
        // Passes a reference to the closure instead of a copy. The closure lives only until this
        // frame's lambda returns, so it has to be called within Draw.
        canvas.Draw(std::cref(record));
    });
    state.counters["draws"] = canvas.Draws();
    // Each sprite counts as two triangles of three vertices, which makes 24000 for a full frame.
    if (canvas.GetEngine().Statistics().vertices != 6 * kSprites) {
        state.SkipWithError("some sprites were not drawn");
    }
}

// Pairs an SDL object with the function that destroys it. Locals go in reverse order, so the
// texture goes before its renderer, and the renderer before its window.
template <typename T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

// Separate from ThroughSdl so that the window, renderer and texture are gone before the video
// subsystem is shut down.
void TimeSdlRenderer(benchmark::State& state) {
    const auto window =
        Own(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
    const auto renderer =
        Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    if (!renderer) return state.SkipWithError(SDL_GetError());
    const auto texture =
        Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              kTextureSize, kTextureSize),
            SDL_DestroyTexture);
    const std::vector<uint32_t> texels(kTextureSize * kTextureSize, kTexel);
    // The last argument is the length of a row in bytes: 16 texels of 4 bytes make 64.
    SDL_UpdateTexture(texture.get(), nullptr, texels.data(), kTextureSize * sizeof kTexel);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const std::vector<Placement> placements = Scatter();

    TimeFrames(state, [&](float turn) {
        SDL_RenderClear(renderer.get());
        for (const auto& [position, angle] : placements) {
            // SDL wants the upper left corner, while a placement gives the middle. With a size of
            // 4, a sprite at x = 100 reaches from 98 to 102.
            const SDL_FRect target = {position.x - kSpriteSize / 2, position.y - kSpriteSize / 2,
                                      kSpriteSize, kSpriteSize};
            // SDL turns by degrees, so a step of 0.05 radians becomes about 2.9. The null center
            // means the middle of the target.
            SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &target,
                              (angle + turn) * 180 / kPi, nullptr, SDL_FLIP_NONE);
        }
        // With batching, SDL holds its commands back. They must reach GL here, or the glFinish in
        // TimeFrames would not wait for them.
        SDL_RenderFlush(renderer.get());
    });
}

void ThroughSdl(benchmark::State& state) {
    // The override priority makes this hint win over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from turning an interrupt into a quit event, which nothing here would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL leaves batching off by default when a hint names the render driver, as the one above
    // does. All hints have to be set before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    TimeSdlRenderer(state);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct ReadyMadeQuads {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    void Add(const Transform& transform) {
        // Comes before the vertices are added, while their number is still the index of this
        // quad's first corner. The second sprite gets 4, 5, 6 and 7, 6, 5: two triangles that
        // share an edge.
        for (const int corner : {0, 1, 2, 3, 2, 1}) indices.push_back(vertices.size() + corner);
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            // Moves the unit square's middle to the origin and scales it, so corners lie at -2 and
            // 2 and the sprite turns about its center.
            Vec3 position = Vec3{uv.x - 0.5f, uv.y - 0.5f} * kSpriteSize;
            transform.TransformPos(position);
            vertices.push_back({position, VertexColor::WithOpacity(0, 1), uv});
        }
    }
};

engine::VertexInputs InputsOfVertex() {
    using engine::Attribute;
    constexpr int kStride = sizeof(Vertex);
    engine::VertexInputs inputs;
    inputs.Set(Attribute::Position, {3, GL_FLOAT, false, kStride, offsetof(Vertex, position)});
    // Normalized, so a byte of 255 reaches the shader as 1.
    inputs.Set(Attribute::Color, {4, GL_UNSIGNED_BYTE, true, kStride, offsetof(Vertex, color)});
    inputs.Set(Attribute::TexCoord, {2, GL_FLOAT, false, kStride, offsetof(Vertex, uv)});
    return inputs;
}

void AsOneDraw(benchmark::State& state) {
    Canvas canvas(kWidth, kHeight);
    ReadyMadeQuads quads;
    // The sprites are turned once, here. The frames below ignore their `turn` and draw the same
    // vertices again.
    for (const Placement& placement : Scatter()) quads.Add(placement.After(0));
    const engine::GpuBuffer vertices(GL_ARRAY_BUFFER, quads.vertices.size() * sizeof(Vertex),
                                     GL_STATIC_DRAW, quads.vertices.data());
    const engine::GpuBuffer indices(GL_ELEMENT_ARRAY_BUFFER,
                                    quads.indices.size() * sizeof(uint16_t), GL_STATIC_DRAW,
                                    quads.indices.data());
    // From here to the program and blending, the state is set once for all frames. Anything that
    // changes a binding before the last frame would spoil the draws.
    InputsOfVertex().Bind(vertices);
    canvas.MakePicture(kTextureSize, kTextureSize, kTexel).texture->Bind(0);
    engine::Program program = engine::Program::FromFiles("default.vert", "texture.frag");
    program.Apply(ToMatrix(canvas.GetRenderer().GetTransform(TRANSFORM_PROJECTION)));
    engine::gl::Apply({.blending = true,
                       .sourceFactor = GL_SRC_ALPHA,
                       .destinationFactor = GL_ONE_MINUS_SRC_ALPHA});

    TimeFrames(state, [&](float) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // The null pointer is an offset of zero into the bound index buffer, so `indices` must
        // still be bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.indices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    });
    // Looks at the middle of the first sprite. Dropping the fraction moves the point by less than
    // one pixel, well within a sprite that reaches 2 from its center.
    const Vec3 first = Scatter().front().position;
    if (canvas.Pixel(static_cast<int>(first.x), static_cast<int>(first.y)) == 0) {
        state.SkipWithError("the sprites were not drawn");
    }
}

BENCHMARK(ThroughTheGame)->Name("Sprites/game")->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughSdl)->Name("Sprites/sdl")->Unit(benchmark::kMillisecond);
BENCHMARK(AsOneDraw)->Name("Sprites/floor")->Unit(benchmark::kMillisecond);

}  // namespace
