#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// A child process whose standard input and output are the caller's to write and read.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    /// Kills a child that has not been waited for.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// Nothing at the end of the output.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;
    /// Ends the input and waits. Returns the exit status, or 128 plus the signal that killed it.
    int Wait();

private:
    pid_t m_id = 0;
    int m_socket = -1;
    FILE* m_output = nullptr;
};
