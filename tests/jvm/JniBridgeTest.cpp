/*
 * Runs the native ad controller against a real JVM and a Java class that remembers its last call.
 * Calls go from `AdController` through the installed `JniBackend` into Java, and `LastCall` then
 * tells which method and arguments arrived; one test takes the opposite way, from Java into the
 * game layer. All tests share one JVM, which checks the use of JNI and prints its complaints. The
 * fixture gathers that output in a global, clears it at the start of each test and expects it to
 * be empty at the end.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/java/JniBackend.h"
#include "services/ads/AdController.h"
#include "shell/scene/GameLayer.h"

using namespace AdService;

namespace {

/// Whatever the JVM printed, which is where -Xcheck:jni complains.
std::string g_jvmOutput;

// The JVM takes a plain function pointer with no context, which is why the output goes to a
// global.
jint JNICALL CaptureOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    // Returns the full length even when the text is cut: a message of 2,000 characters adds 1,023
    // to the output but still reports 2,000, as vfprintf would.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    g_jvmOutput += text;
    return length;
}

/// A process can start only one.
JavaVM& TheJvm() {
    // The first call starts the JVM and later ones reuse it. If the start throws, the static stays
    // uninitialized and the next call tries again.
    static JavaVM* const started = [] {
        JavaVMOption options[] = {
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(CaptureOutput)},
            {const_cast<char*>("-Xcheck:jni")},
            {const_cast<char*>("-XX:-UsePerfData")},
            {const_cast<char*>("-Djava.class.path=" CONTROLLER_JAR)},
        };
        // The final JNI_FALSE makes an unrecognized option an error, so the JVM cannot start
        // without the checks.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* vm = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("no JVM");
        return vm;
    }();
    return *started;
}

class JniBridge : public testing::Test {
protected:
    JniBridge() {
        java::InstallBackend(&m_backend);
        // `m_backend` is built before this body and may have started the JVM, so whatever was
        // printed during the start is dropped here.
        g_jvmOutput.clear();
    }

    ~JniBridge() override { EXPECT_EQ(g_jvmOutput, ""); }

    static std::string LastCall() {
        return java::ResultOr(
            java::CallStatic({methods::kClass, "LastCall", "()Ljava/lang/String;"}), std::string());
    }

    static void SetThrowing(bool on) {
        java::CallStatic({methods::kClass, "SetThrowing", "(Z)V"}, {on});
    }

    // Expects what callers get when Java gives no answer. The first two calls return nothing and
    // only have to come back without harm.
    void ExpectDefaults() {
        m_ads.Share({});
        m_ads.GetBannerDimensions();
        EXPECT_EQ(m_ads.GetBannerWidth(), 0);
        EXPECT_EQ(m_ads.GetAdState(AdType::Video, "clip"), AdState::Unavailable);
        EXPECT_EQ(m_ads.GetIncentiveResult("clip"), AdState::Unavailable);
        EXPECT_FALSE(m_ads.OpenURL("https://example.org"));
        EXPECT_FALSE(m_ads.IsBannerShowing());
    }

    java::JniBackend m_backend{TheJvm()};
    AdController m_ads;
};

TEST_F(JniBridge, ReachesEveryMethod) {
    // Each key is the text that Java records: the method's name, then its arguments, with ad types
    // as their numbers. The flag of `GetUserImage` shows in the choice of method, not as an
    // argument.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Init", [&] { m_ads.Init(); }},
        {"FetchAd 3 cash", [&] { m_ads.FetchAd(AdType::RewardedVideo, "cash"); }},
        {"ShowAd 1 promo", [&] { m_ads.ShowAd(AdType::Interstitial, "promo"); }},
        {"GetAdState 2 clip",
         [&] { EXPECT_EQ(m_ads.GetAdState(AdType::Video, "clip"), AdState::Ready); }},
        {"GetIncentiveResult cash",
         [&] { EXPECT_EQ(m_ads.GetIncentiveResult("cash"), AdState::Completed); }},
        {"ShowMediationDialog", [&] { m_ads.ShowMediationDialog(); }},
        {"ShowBanner top true", [&] { m_ads.ShowBanner("top", true); }},
        {"HideBanner", [&] { m_ads.HideBanner(); }},
        {"IsBannerShowing", [&] { EXPECT_TRUE(m_ads.IsBannerShowing()); }},
        {"GetBannerDimensions", [&] { m_ads.GetBannerDimensions(); }},
        {"OpenURL https://example.org", [&] { EXPECT_TRUE(m_ads.OpenURL("https://example.org")); }},
        {"InviteFriends", [&] { m_ads.InviteFriends(); }},
        {"GetPhotoImage face", [] { GetUserImage("face", true); }},
        {"GetLibraryImage face", [] { GetUserImage("face", false); }},
    };
    for (const auto& [expected, call] : calls) {
        call();
        EXPECT_EQ(LastCall(), expected);
    }
    // These read what the `GetBannerDimensions` entry stored in `m_ads`; the calls after it must
    // not have disturbed the values.
    EXPECT_EQ(m_ads.GetBannerY(), 20);
    EXPECT_EQ(m_ads.GetBannerWidth(), 320);
}

TEST_F(JniBridge, SharesIntactJson) {
    m_ads.Share({R"(A "big" \ air)", "207\n\U0001F6F9 \u00E9", "", "/data/share.gif"});
    // The line break must arrive as a backslash and an n, while the emoji and the accented letter
    // stay unescaped. In UTF-8 they take 4 + 2 bytes but are 2 characters, hence the 4 taken off
    // below. Java has to count code points for that, since in UTF-16 the emoji alone takes two
    // units.
    const std::string json = R"({"title":"A \"big\" \\ air","desc":"207\n)"
                             "\U0001F6F9 \u00E9"
                             R"(","url":"","imagePath":"/data/share.gif"})";
    // Java's count shows that it saw two characters in the six bytes beyond ASCII.
    EXPECT_EQ(LastCall(), "Share " + json + " " + std::to_string(json.size() - 4));
}

TEST_F(JniBridge, SurvivesMethodsThatThrow) {
    // The switch lives in the Java class, which outlasts the test, so it has to be off again at
    // the end. An exception left pending would upset the next JNI call, and the checker would
    // report it.
    SetThrowing(true);
    ExpectDefaults();
    SetThrowing(false);
    EXPECT_TRUE(m_ads.IsBannerShowing());
}

TEST_F(JniBridge, GivesTheDefaultsForAMissingClassOrMethod) {
    struct Misdirector : java::Backend {
        java::Result Invoke(const java::Call& call) override {
            // Only the class name is changed, in a copy, so the real backend meets a failed lookup
            // with an otherwise valid call.
            java::Call changed = call;
            changed.method.className = className;
            return target->Invoke(changed);
        }
        java::Backend* target = nullptr;
        const char* className = nullptr;
    } misdirector;
    misdirector.target = &m_backend;
    java::InstallBackend(&misdirector);

    // The first name fails when the class is looked up; the second class exists but lacks the
    // methods.
    for (const char* className : {"no/such/Class", "java/lang/Object"}) {
        misdirector.className = className;
        ExpectDefaults();
    }
}

TEST_F(JniBridge, JavaReachesTheGameLayerThroughTheExport) {
    struct Game : GameLayer {
        void SceneEnter() override {}
        void SceneExit() override {}
        void SceneInput() override {}
        void SceneFrame(double) override {}
        void SceneRender() override {}
        void UserImage(int result) override { results.push_back(result); }
        std::vector<int> results;
    } game;

    // A JVM looks for the function by this name, but only in the libraries that it loaded itself.
    const JNINativeMethod native{
        const_cast<char*>("UserImage"), const_cast<char*>("(I)V"),
        dlsym(RTLD_DEFAULT, "Java_com_lumivexgames_adservice_AdController_UserImage")};
    // Null if the function is not exported from the test's binary under exactly this name.
    ASSERT_NE(native.fnPtr, nullptr);
    JNIEnv* env = nullptr;
    TheJvm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    ASSERT_EQ(env->RegisterNatives(env->FindClass(methods::kClass), &native, 1), JNI_OK);

    const java::Method userImage{methods::kClass, native.name, native.signature};
    // No director is set yet, so this result must be dropped without a crash. Only the 2 sent
    // below reaches the game.
    java::CallStatic(userImage, {1});
    gDirector = &game;
    java::CallStatic(userImage, {2});
    // `game` is a local, so the global must let go of it before the test returns.
    gDirector = nullptr;
    EXPECT_EQ(game.results, std::vector{2});
}

// Has no expectation of its own: the fixture's destructor fails the test if the checker has
// printed anything.
TEST_F(JniBridge, LeaksNoLocalReferences) {
    // This thread never returns to Java, so the checker would report any that piled up.
    for (int i = 0; i < 1000; ++i) m_ads.GetAdState(AdType::Video, "clip");
}

}  // namespace
