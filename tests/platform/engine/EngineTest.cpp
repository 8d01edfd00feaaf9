/*
 * Tests the engine on real OpenGL frames, read back pixel by pixel, and on a journal of strings to
 * which a node, an application, touch listeners and a log sink append in the order they are
 * called. The fixture gives each of its tests a fresh engine with a frame of 20 x 40, on which the
 * expected pixels and coordinates rest. Only one engine can run at a time, so a test that needs
 * another must first destroy its own; the windowed test makes one outside the fixture.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GpuBuffer.h"
#include "platform/engine/GpuTexture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Program.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;
using Pixel = std::vector<uint8_t>;

const Pixel kBlack = {0, 0, 0, 255};
// Green is the shader's 0.4 * 255 = 102. The shader writes alpha 0.5, yet 255 is expected: a frame
// is read back opaque.
const Pixel kOrange = {255, 102, 0, 255};

constexpr ShaderSource kVertex = {"test.vert", R"(
attribute vec4 a_position;
void main() { gl_Position = a_position; })"};
constexpr ShaderSource kFragment = {"test.frag", R"(
void main() { gl_FragColor = vec4(1.0, 0.4, 0.0, 0.5); })"};

Pixel PixelOf(const Image& image, int x, int y) {
    return {image.At(x, y), image.At(x, y) + Image::kBytesPerPixel};
}

// Serves as an overlay, drawn within StepFrame. In clip space the strip spans x from -1 to 1 and y
// from 0 to 1, which is rows 0 to 19 of a frame 40 high, counted from the top. Buffer and program
// are locals built anew on each call, so none is carried over into a later context.
void DrawUpperHalf() {
    constexpr float kCorners[] = {-1, 0, 1, 0, -1, 1, 1, 1};
    const GpuBuffer corners(GL_ARRAY_BUFFER, sizeof kCorners, GL_STATIC_DRAW, kCorners);
    VertexInputs inputs;
    inputs.Set(Attribute::Position, {.components = 2});
    inputs.Bind(corners);
    Program program(kVertex, kFragment);
    program.Apply(kIdentity);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // glDrawArrays is called directly, so the draw is reported by hand; the tests look for it in
    // Statistics().draws.
    Engine::Get().CountDraw(4);
}

class JournalNode : public Node {
public:
    explicit JournalNode(Journal& journal) : m_journal(journal) {
        // The cotangent of half of 90 degrees is 1; divided by the aspect of 0.5 it gives the 2
        // that the draw command expects at the head of the projection.
        AddChild(std::make_unique<Camera>(90, 0.5f, 1, 10));
        SetCameraMask(kFirstUserCamera);
        Schedule("key", [this](float) { m_journal.push_back("replaced"); });
        // The same key again replaces the first callback, so "replaced" must not turn up in the
        // journal.
        Schedule("key", [this](float) { m_journal.push_back("scheduled"); });
        ScheduleUpdate();
    }
    ~JournalNode() override { m_journal.push_back("node gone"); }

private:
    void Update(float) override { m_journal.push_back("update"); }
    void Draw(RenderQueue& queue) override { queue.Add(m_command); }

    Journal& m_journal;
    // Captures this, so the command is good only while the node lives. It checks that the camera's
    // projection is in force when the command runs, not merely when Draw queues it.
    RenderCommand m_command = [this] {
        EXPECT_FLOAT_EQ(ScopedProjection::Top()[0], 2);
        m_journal.push_back("draw");
    };
};

class JournalApplication : public Application {
public:
    explicit JournalApplication(Journal& journal) : m_journal(journal) {}
    ~JournalApplication() override { m_journal.push_back("application gone"); }

    FrameFormat RequestFrameFormat() const override { return {.depth = 16, .stencil = 0}; }
    bool Launch() override {
        auto scene = std::make_unique<Scene>();
        scene->AddChild(std::make_unique<JournalNode>(m_journal));
        Engine::Get().RunScene(std::move(scene));
        return true;
    }
    void EnterBackground() override {
        m_journal.push_back("background");
        Engine::Get().StopAnimation();
    }
    void EnterForeground() override {
        m_journal.push_back("foreground");
        Engine::Get().StartAnimation();
    }

private:
    Journal& m_journal;
};

// Members are destroyed in reverse order, so the journal outlives the engine, whose node and
// application still write to it as they go. The error string must also precede the engine, whose
// initializer fills it.
class Offscreen : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine) << error; }

    Journal journal;
    std::string error;
    std::unique_ptr<Engine> engine = Engine::CreateOffscreen({20, 40}, error);
};

TEST_F(Offscreen, DrawsAFrameThatCanBeReadAndSaved) {
    engine->SetOverlay(DrawUpperHalf);
    engine->StepFrame(0);
    const Image frame = engine->GetView().ReadFrame();
    EXPECT_EQ(PixelOf(frame, 19, 19), kOrange);
    EXPECT_EQ(PixelOf(frame, 0, 20), kBlack);
    EXPECT_EQ(engine->Statistics().draws, 1);

    const TempDir directory;
    EXPECT_FALSE(engine->GetView().SaveFrame(directory.PathOf("no/such/folder.png")));
    ASSERT_TRUE(engine->GetView().SaveFrame(directory.PathOf("frame.png")));
    const std::string png = directory.Read("frame.png");
    EXPECT_EQ(DecodeImage(Pixel(png.begin(), png.end())), frame);

    engine->SetOverlay(nullptr);
    engine->StepFrame(0);
    EXPECT_EQ(PixelOf(engine->GetView().ReadFrame(), 19, 19), kBlack);
    EXPECT_EQ(engine->Statistics().draws, 0);
}

TEST_F(Offscreen, LeavesNoPieceOfAFrameThatCouldNotBeSavedWhole) {
    engine->StepFrame(0);
    const TempDir directory;
    const std::string path = directory.PathOf("frame.png");
    ASSERT_TRUE(engine->GetView().SaveFrame(path));
    const rlim_t whole = std::filesystem::file_size(path);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // One byte less than the same frame took before, so the second save cannot complete. Only the
    // soft limit is lowered, since an unprivileged process could not raise the hard one again.
    const rlimit tight{whole - 1, usual.rlim_max};
    // By default SIGXFSZ would end the process; ignored, the write fails with EFBIG instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = engine->GetView().SaveFrame(path);
    // Limit and handler are put back before an expectation can write its message to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(directory.Has("frame.png"));

    // A device is not the frame's to remove.
    EXPECT_FALSE(engine->GetView().SaveFrame("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// Calls that change nothing must not reach the application: the first EnterForeground, when it is
// already in front, and the second EnterBackground. The first StepFrame leaves no entry because
// the animation is stopped. On reset the node goes before the application.
TEST_F(Offscreen, RunsAnApplicationThroughItsLife) {
    ASSERT_TRUE(engine->Launch(std::make_unique<JournalApplication>(journal)));
    engine->EnterForeground();
    engine->EnterBackground();
    engine->EnterBackground();
    engine->StepFrame(1);
    engine->EnterForeground();
    engine->StepFrame(1);
    engine.reset();
    EXPECT_EQ(journal, (Journal{"background", "foreground", "update", "scheduled", "draw",
                                "node gone", "application gone"}));
}

TEST_F(Offscreen, ALostContextTakesItsObjectsButNotTheLastFrame) {
    engine->SetOverlay(DrawUpperHalf);
    engine->StepFrame(0);
    const Image frame = engine->GetView().ReadFrame();
    GpuTexture old;
    ASSERT_TRUE(old.Load(Image({1, 1})));
    const GLuint name = old.Name();

    GpuTexture fresh;
    engine->Events().AddContextListener(
        [&] {
            EXPECT_FALSE(glIsTexture(name));
            fresh.Load(Image({1, 1}));
        },
        1);
    ASSERT_TRUE(engine->LoseContext());
    EXPECT_EQ(engine->GetView().ReadFrame(), frame);
    EXPECT_EQ(old.Name(), 0u);
    // If old still held its former name, this would delete whichever texture bears that number in
    // the new context, perhaps fresh.
    old = {};
    EXPECT_TRUE(glIsTexture(fresh.Name())) << "the old texture deleted its successor";
}

TEST_F(Offscreen, ATouchGoesToWhoClaimedItInDesignUnits) {
    const auto listen = [&](const std::string& name, int id, int priority) {
        const auto note = [this, name](const char* phase) {
            // Copies the name, because the parameter of listen may refer to a temporary that is
            // gone when a touch arrives.
            return [=, this](const Touch& touch) {
                journal.push_back(name + phase + std::to_string(std::lround(touch.location.x)));
            };
        };
        const auto claims = [id](const Touch& touch) { return id < 0 || touch.id == id; };
        engine->Events().AddTouchListener(
            {claims, note(" moved "), note(" ended "), note(" cancelled "), true}, priority);
    };
    listen("any", -1, 2);
    // Added later but with the lower number, it is asked first and takes touch 0; touch 1 is left
    // to "any".
    listen("first", 0, 1);
    // NoBorder scales by the larger of 20/80 and 40/80, which is 0.5, so the frame shows 40 of the
    // 80 units across, from 20 to 60. Frame x 0 is thus 20, and x 10 is 40.
    engine->GetView().SetDesignResolution({80, 80}, ResolutionPolicy::NoBorder);

    engine->DeliverTouch(TouchPhase::Moved, {0});
    engine->DeliverTouch(TouchPhase::Began, {0});
    engine->DeliverTouch(TouchPhase::Began, {1});
    engine->DeliverTouch(TouchPhase::Moved, {0, {0, 0}});
    engine->DeliverTouch(TouchPhase::Cancelled, {1, {10, 0}});
    // Now one unit is one pixel, so x 7 stays 7; the claim on touch 0 outlasts the change.
    engine->GetView().SetDesignResolution({20, 40}, ResolutionPolicy::ExactFit);
    engine->DeliverTouch(TouchPhase::Ended, {0, {7, 0}});
    engine->DeliverTouch(TouchPhase::Ended, {0});
    EXPECT_EQ(journal, (Journal{"first moved 20", "any cancelled 40", "first ended 7"}));
}

TEST_F(Offscreen, ABrokenShaderIsLoggedByName) {
    SetLogSink(
        [&](LogLevel, std::string_view, std::string_view text) { journal.emplace_back(text); });
    EXPECT_FALSE(Program(kVertex, {"broken.frag", "void main() { nonsense; }"}).IsLinked());
    EXPECT_FALSE(Program::FromFiles("default.vert", "absent.frag").IsLinked());
    // The sink refers to this test's journal, so it is taken out before an assertion can leave the
    // test.
    SetLogSink(nullptr);

    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[0].starts_with("broken.frag"));
    EXPECT_NE(journal[0].find("nonsense"), std::string::npos) << "the driver's message";
    EXPECT_NE(journal[1].find("absent.frag"), std::string::npos);
}

TEST_F(Offscreen, FailuresComeBackAsMessages) {
    EXPECT_FALSE(Engine::CreateOffscreen({8, 8}, error));
    EXPECT_EQ(error, "an engine is already running");
    engine.reset();
    EXPECT_FALSE(Engine::CreateOffscreen({8, 1000000}, error));
    EXPECT_EQ(error, "OpenGL cannot make a frame of 8 x 1000000 pixels");
    EXPECT_TRUE(Engine::CreateOffscreen({8, 8}, error));
}

TEST(Windowed, AResizedWindowIsLetterboxedAndTheFrameStays) {
    std::string error;
    const auto engine = Engine::CreateWindowed({9, 16}, error);
    ASSERT_TRUE(engine) << error;
    View& view = engine->GetView();
    const auto [width, height] = view.FrameSize();
    EXPECT_EQ(width * 16, height * 9);
    engine->SetOverlay(DrawUpperHalf);
    engine->StepFrame(0);
    const Image frame = view.ReadFrame();
    EXPECT_EQ(PixelOf(frame, 0, 0), kOrange);

    // At a height of 160 the frame is 90 wide, which leaves bars of (290 - 90) / 2 = 100 at each
    // side: window x from 100 to 190 is the frame.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 290, 160);
    engine->StepFrame(0);
    EXPECT_EQ(view.ReadFrame(), frame);
    EXPECT_FLOAT_EQ(view.WindowToFrame({100, 0}).x, 0);
    EXPECT_FLOAT_EQ(view.WindowToFrame({190, 0}).x, width);
    EXPECT_FLOAT_EQ(view.WindowToFrame({0, 80}).y, height / 2);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
