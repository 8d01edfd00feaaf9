/*
 * Runs the game in a real window on a private X server and drives it from outside with xdotool and
 * ImageMagick. The constructor brings the server up and keeps its display setting, which goes to
 * the game and to the shell commands alike. Launch stores the process and its window id; Resize,
 * Click and WaitToLookLike need that id, so a start has to come first. FailToStart stands apart:
 * its process is local and no window is awaited.
 */
#include "play/Desktop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>

using std::to_string;
using namespace std::chrono_literals;

namespace {

constexpr double kFrameAspect = 9.0 / 16;
/// The root mean square difference of two thumbnails, from 0 to 1, below which they look alike.
constexpr double kAlike = 0.05;

}  // namespace

// With -displayfd 1 the server picks a free display and prints its number once it is ready, so
// ReadLine also waits for it. m_server has to stay declared before m_display, which is built from
// that line.
Desktop::Desktop()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"}),
      m_display("DISPLAY=:" + m_server.ReadLine().value()) {}

Desktop::~Desktop() {
    m_game.reset();
    // Asked and not killed, so that it removes its socket.
    m_server.Signal(SIGTERM);
    m_server.Wait();
}

void Desktop::Start(const std::vector<std::string>& environment) {
    std::vector<std::string> command{"env", "SDL_VIDEODRIVER=x11", m_display,
                                     "XDG_DATA_HOME=" + m_home.Path()};
    command.insert(command.end(), environment.begin(), environment.end());
    command.emplace_back(VERTIGAN);
    Launch(command);
}

void Desktop::StartToStop(const std::string& program) {
    // The shell gets the program as $0 and the errors file as $1, so neither path is parsed as
    // shell text. exec puts timeout in the shell's place, so Wait gives the game's own status, or
    // 124 after 60 seconds.
    Launch({"env", "SDL_VIDEODRIVER=x11", m_display, "XDG_DATA_HOME=" + m_home.Path(), "sh", "-c",
            R"(exec timeout 60 "$0" 2>"$1")", program, m_home.PathOf("errors")});
}

std::vector<std::string> Desktop::WaitForEnd() {
    // The errors file is complete only once the game has ended, hence the wait before the read.
    const int status = m_game->Wait();
    m_game.reset();
    std::vector<std::string> lines;
    std::istringstream errors(m_home.Read("errors"));
    for (std::string line; std::getline(errors, line);) lines.push_back(line);
    lines.push_back(to_string(status));
    return lines;
}

void Desktop::Launch(const std::vector<std::string>& command) {
    m_game = std::make_unique<Process>(command);
    // Not --sync: the search fails when a window that it is looking at goes away.
    m_window =
        Run("timeout 60 sh -c 'until xdotool search --onlyvisible --name ^Vertigan$; "
            "do sleep 0.1; done' 2>/dev/null");
    // The search prints nothing when its 60 seconds run out, which leaves the id empty.
    if (m_window.empty()) throw std::runtime_error("the game opened no window");
    Run("xdotool windowmove --sync " + m_window + " 0 0");
}

std::vector<std::string> Desktop::FailToStart(const std::string& environment,
                                              const std::string& program) {
    // A GL driver that fails to start leaks, and the leak check would add lines of its own.
    Process game({"env", "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=x11", m_display,
                  "XDG_DATA_HOME=" + m_home.Path(), "sh", "-c",
                  environment + " timeout 60 \"$0\" 2>&1; echo $?", program});
    std::vector<std::string> lines;
    while (const auto line = game.ReadLine()) lines.push_back(*line);
    // The shell's own status is dropped, since echo has already printed the game's as the last
    // line.
    game.Wait();
    return lines;
}

int Desktop::Terminate() {
    m_game->Signal(SIGTERM);
    return m_game->Wait();
}

void Desktop::Resize(int width, int height) {
    Run("xdotool windowsize --sync " + m_window + " " + to_string(width) + " " + to_string(height));
}

void Desktop::Click(double x, double y) {
    const Area frame = GetFrameArea();
    Run("xdotool mousemove --window " + m_window + " " +
        to_string(frame.x + static_cast<int>(x * frame.width)) + " " +
        to_string(frame.y + static_cast<int>(y * frame.height)) + " click 1");
}

bool Desktop::WaitToLookLike(const std::string& png) {
    const std::string wanted = m_home.Write("wanted.png", png);
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (std::chrono::steady_clock::now() < deadline) {
        const Area frame = GetFrameArea();
        std::ostringstream command;
        command << "import -silent -window " << m_window << " -crop " << frame.width << 'x'
                << frame.height << '+' << frame.x << '+' << frame.y << " ppm:- | convert - "
                << wanted << " -alpha off -resize '18x32!' -metric RMSE -compare"
                << " -format '%[distortion]\\n' info:";
        // Shrinking to 18x32 blurs small movements away before the comparison.
        if (std::stod(Run(command.str())) < kAlike) return true;
    }
    return false;
}

std::string Desktop::Run(const std::string& command) const {
    Process shell({"env", m_display, "sh", "-c", command});
    std::string line = shell.ReadLine().value_or("");
    shell.Wait();
    return line;
}

Desktop::Area Desktop::GetFrameArea() const {
    std::istringstream size(
        Run("eval $(xdotool getwindowgeometry --shell " + m_window + "); echo $WIDTH $HEIGHT"));
    int width = 0;
    int height = 0;
    size >> width >> height;
    // The largest 9:16 area that fits, centred. A window of 800x600 gives a frame of 337x600 at x
    // 231, y 0.
    const int frameWidth = std::min(width, static_cast<int>(height * kFrameAspect));
    const int frameHeight = std::min(height, static_cast<int>(width / kFrameAspect));
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}
