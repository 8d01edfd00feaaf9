#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

/// Runs `work` in a child process, and returns the child's wait status: 0 when `work` returned
/// true. What the child changes in memory stays in the child.
int RunInChild(auto work) {
    const pid_t child = fork();
    if (child == 0) {
        // An exception would reach the test runner, and run the rest of the tests in the child.
        bool done = false;
        try {
            done = work();
        } catch (...) {
            std::fputs("the child's work threw\n", stderr);
        }
        _exit(done ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

/// Permissions mean nothing to root, who therefore becomes nobody; for a child's use.
inline bool GiveUpRoot() {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}
