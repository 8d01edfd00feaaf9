/*
 * Adds up the wall-clock time of the listed GL calls. The linker sends a call of such a function
 * to its `__wrap_` twin, which forwards it through `__real_` and adds the difference of two clock
 * readings to one running total. A caller takes that total before and after its work and
 * subtracts.
 */
#include "GlTime.h"

#include <GLES2/gl2.h>

using Clock = std::chrono::steady_clock;

namespace {

// Neither atomic nor locked, so the wrapped calls and the reading belong on one thread.
Clock::duration g_timeInGl{};

}  // namespace

// CMakeLists.txt reads the list below, and has the linker send each function's calls here.
#define TIME_CALLS(symbol, parameters, arguments)     \
    extern "C" void __real_##symbol parameters;       \
    extern "C" void __wrap_##symbol parameters {      \
        const Clock::time_point start = Clock::now(); \
        __real_##symbol arguments;                    \
        g_timeInGl += Clock::now() - start;           \
    }

// Parameters and arguments keep their parentheses, so that their commas do not split them. The
// wrapper returns nothing, so the macro fits only functions that return void.
TIME_CALLS(glActiveTexture, (GLenum unit), (unit))
TIME_CALLS(glBindBuffer, (GLenum target, GLuint name), (target, name))
TIME_CALLS(glBindTexture, (GLenum target, GLuint name), (target, name))
TIME_CALLS(glBlendFunc, (GLenum source, GLenum destination), (source, destination))
TIME_CALLS(glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* bytes),
           (target, offset, size, bytes))
TIME_CALLS(glClear, (GLbitfield planes), (planes))
TIME_CALLS(glDisable, (GLenum feature), (feature))
TIME_CALLS(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
           (mode, count, type, indices))
TIME_CALLS(glEnable, (GLenum feature), (feature))
TIME_CALLS(glFinish, (), ())
TIME_CALLS(glUniformMatrix4fv,
           (GLint at, GLsizei count, GLboolean transpose, const GLfloat* values),
           (at, count, transpose, values))
TIME_CALLS(glUseProgram, (GLuint name), (name))

std::chrono::nanoseconds GetTimeInGl() {
    return g_timeInGl;
}
