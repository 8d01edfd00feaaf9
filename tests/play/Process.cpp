/*
 * Starts a child with one end of a socket pair as both its standard input and output; the parent
 * sends lines and reads the answers through a stdio stream over the other end. Wait shuts just the
 * writing side, so that the child sees the end of its input, and clears m_id, which tells Signal
 * and the destructor that no child is left.
 */
#include "play/Process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace {

constexpr int kKilledBySignal = 128;

void Check(int error, const std::string& what) {
    if (error != 0) throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    // A socket and not pipes: writing to a child that has died must not raise SIGPIPE.
    int ends[2];
    Check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? 0 : errno, "socketpair");
    m_socket = ends[0];
    m_output = fdopen(m_socket, "r");

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error =
        posix_spawnp(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, ReadLine would not see the end of the output after the child exits.
    close(ends[1]);
    Check(error, command[0]);
}

Process::~Process() {
    if (m_id != 0) {
        Signal(SIGKILL);
        Wait();
    }
    // Closes m_socket too, since fdopen gave the stream that descriptor.
    fclose(m_output);
}

void Process::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    send(m_socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    // An int, as EOF must differ from the byte 0xFF.
    for (int c; (c = fgetc(m_output)) != EOF; line += static_cast<char>(c)) {
        if (c == '\n') return line;
    }
    // Text after the last newline is dropped.
    return std::nullopt;
}

void Process::Signal(int signal) const {
    // kill with 0 would signal the caller's own process group.
    if (m_id != 0) kill(m_id, signal);
}

int Process::Wait() {
    shutdown(m_socket, SHUT_WR);
    int status = 0;
    waitpid(m_id, &status, 0);
    m_id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
}
