#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

/// Starts `work` in a child process, which ends with status 0 when `work` returns true. What the
/// child changes in memory stays in the child.
pid_t StartChild(auto work) {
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
    return child;
}

/// The child's wait status, which is 0 when its work returned true.
inline int Await(pid_t child) {
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

/// Runs `work` in a child process, and returns the child's wait status.
int RunInChild(auto work) {
    return Await(StartChild(work));
}

/// Permissions mean nothing to root, who therefore becomes nobody; for a child's use.
inline bool GiveUpRoot() {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}
