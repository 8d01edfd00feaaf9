// The GIF of a round's end, as the game makes it, and the part of that work which nothing can
// spare: drawing and reading back the frames, and giflib's coding of them.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "Run.h"
#include "framework/graphics/Display.h"
#include "framework/graphics/Renderer.h"
#include "game/round/GameUI.h"
#include "game/round/ReplayFraming.h"
#include "game/round/ShareGif.h"
#include "platform/engine/Files.h"
#include "platform/engine/Image.h"

using namespace QLX;

namespace {

constexpr int kSharesInBatch = 8;
constexpr int kFrames = 60;
// With 60 frames, the times given to the replay run from 59 * 0.05 = 2.95 down to 0.
constexpr float kSecondsBetweenFrames = 0.05f;
constexpr int kIndices = 32768;

std::string GifPath() {
    return engine::WritableDirectory() + "share.gif";
}

/// Shares once, so that the GL driver has compiled what it needs.
void ReachSummary(Run& run) {
    {
        // Must end before the frame below: that one makes the GIF, and needs its pixels drawn.
        const Run::FastForward quickly;
        run.SetUpVeteran();
        run.LandAirs(kAirsToFillStands);
        run.AskToShare();
    }
    run.Frames(1);
}

void ThroughTheGame(benchmark::State& state) {
    Run run;
    ReachSummary(run);
    while (state.KeepRunningBatch(kSharesInBatch)) {
        for (int i = 0; i < kSharesInBatch; ++i) {
            state.PauseTiming();
            // The old file goes first, so that finding one afterwards proves that this share wrote
            // it. This and the tap stay outside the timing.
            std::filesystem::remove(GifPath());
            run.AskToShare();
            state.ResumeTiming();
            run.Frames(1);
            if (!std::filesystem::exists(GifPath())) return state.SkipWithError("no GIF was made");
        }
    }
}

void DrawAndReadBack(ShareView& view, Renderer& renderer, engine::Image& square) {
    const int side = square.size.width;
    const ScreenBounds screen = GetScreenBounds();
    for (int framesLeft = kFrames - 1; framesLeft >= 0; --framesLeft) {
        view.PrepareView(framesLeft * kSecondsBetweenFrames);
        const float y = KeepSquareOnScreen(view.GetSkaterPos().y, screen.Width() / 2, screen);
        renderer.SetTransform(TRANSFORM_VIEW, GetViewCenteredOn(y, 1));
        view.RenderView(renderer);
        renderer.Render();
        // Takes the square from the middle of the display's height: with a height of 1024 and a
        // side of 576, it starts at row (1024 - 576) / 2 = 224. The read also waits for the
        // drawing to end, so that work falls within the measured time. Each frame overwrites the
        // last one in `square`.
        glReadPixels(0, (GetDisplayHeight() - side) / 2, side, side, GL_RGBA, GL_UNSIGNED_BYTE,
                     square.pixels.data());
    }
}

// A unique_ptr hands its deleter one argument, while giflib's function takes two.
int CloseDecoded(GifFileType* gif) {
    return DGifCloseFile(gif, nullptr);
}

using DecodedGif = std::unique_ptr<GifFileType, decltype(&CloseDecoded)>;

DecodedGif DecodeSharedGif() {
    DecodedGif gif(DGifOpenFileName(GifPath().c_str(), nullptr), CloseDecoded);
    // The count has to match, because Encode goes over kFrames images without asking how many
    // there are.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount != kFrames) {
        throw std::runtime_error("the game's GIF cannot be read");
    }
    return gif;
}

/// Codes the palette indices of `source` again, and drops the bytes.
bool Encode(const GifFileType& source) {
    // Reports all bytes as written. giflib would take a smaller number for a write error.
    const auto drop = [](GifFileType*, const GifByteType*, int length) { return length; };
    GifFileType* gif = EGifOpen(nullptr, drop, nullptr);
    bool ok = EGifPutScreenDesc(gif, kGifSide, kGifSide, source.SColorResolution, 0,
                                source.SColorMap) == GIF_OK;
    for (const SavedImage& frame : std::span(source.SavedImages, kFrames)) {
        // A frame goes in with one call, as giflib counts pixels and not rows. This relies on each
        // raster holding kGifSide * kGifSide indices. After a failure `ok` skips the remaining
        // frames.
        ok = ok && EGifPutImageDesc(gif, 0, 0, kGifSide, kGifSide, false, nullptr) == GIF_OK &&
             EGifPutLine(gif, frame.RasterBits, kGifSide * kGifSide) == GIF_OK;
    }
    // The closing stands first in the condition, so that the encoder is released even when `ok` is
    // already false.
    return EGifCloseFile(gif, nullptr) == GIF_OK && ok;
}

void AtTheLeast(benchmark::State& state) {
    Run run;
    ReachSummary(run);
    // Decoded once, outside the timing. Each pass codes these same indices, and not the pixels
    // that it has just read back.
    const DecodedGif gif = DecodeSharedGif();
    // Posing the replay is what the summary does too; a host otherwise only watches.
    ShareView& view = const_cast<GameUI&>(run.GetRound());
    Renderer renderer(kIndices);
    // Set once for all frames. DrawAndReadBack changes only the view.
    renderer.SetTransform(TRANSFORM_PROJECTION, g_projT);
    engine::Image square({GetGrabSide(), GetGrabSide()});

    while (state.KeepRunningBatch(kSharesInBatch)) {
        for (int i = 0; i < kSharesInBatch; ++i) {
            DrawAndReadBack(view, renderer, square);
            if (!Encode(*gif)) return state.SkipWithError("giflib failed");
        }
    }
}

BENCHMARK(ThroughTheGame)->Name("Share/game")->Unit(benchmark::kMillisecond);
BENCHMARK(AtTheLeast)->Name("Share/floor")->Unit(benchmark::kMillisecond);

}  // namespace
