#include "support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>

using namespace std::chrono_literals;

namespace {

bool Finishes(const std::string& path, std::function<void()> work, bool withReader) {
    constexpr auto kPatience = 5s;
    std::future<void> done = std::async(std::launch::async, std::move(work));
    if (done.wait_for(kPatience) == std::future_status::ready) return true;

    // Opening for writing without waiting succeeds only once a reader waits; closing again then
    // gives that reader the end of the stream. The reader is never closed while `work` may still
    // write, which would then be stopped by SIGPIPE.
    int reader = -1;
    while (done.wait_for(10ms) != std::future_status::ready) {
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        if (withReader && reader < 0) reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        for (std::array<char, 4096> taken{};
             reader >= 0 && read(reader, taken.data(), taken.size()) > 0;) {
        }
    }
    if (reader >= 0) close(reader);
    return false;
}

}  // namespace

void MakeFifo(const std::string& path) {
    std::filesystem::remove(path);
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
}

bool FinishesWithoutAWriter(const std::string& path, std::function<void()> work) {
    return Finishes(path, std::move(work), false);
}

bool FinishesWithoutAPeer(const std::string& path, std::function<void()> work) {
    return Finishes(path, std::move(work), true);
}
