#include "support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>

using namespace std::chrono_literals;

void MakeFifo(const std::string& path) {
    std::filesystem::remove(path);
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
}

bool FinishesWithoutAWriter(const std::string& path, std::function<void()> work) {
    constexpr auto kPatience = 5s;
    std::future<void> done = std::async(std::launch::async, std::move(work));
    if (done.wait_for(kPatience) == std::future_status::ready) return true;

    // Opening for writing without waiting succeeds only once a reader waits; closing again then
    // gives that reader the end of the stream.
    while (done.wait_for(10ms) != std::future_status::ready) {
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    return false;
}
