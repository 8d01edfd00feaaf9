#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Calls to static methods of the application's Java classes. All text is UTF-8.
namespace java {

/// Text is borrowed for the length of the call, so that polling allocates nothing.
using Argument = std::variant<bool, int, std::string_view>;
/// Empty after a void method, and after one that is missing or threw.
using Result = std::variant<std::monostate, bool, int, std::string>;

struct Method {
    const char* className;  ///< With slashes: "java/lang/String".
    const char* name;
    const char* signature;  ///< In JNI's notation: "(ILjava/lang/String;)V".
};

struct Call {
    Method method;
    std::span<const Argument> arguments;

    bool Bool(size_t index) const { return std::get<bool>(arguments[index]); }
    int Int(size_t index) const { return std::get<int>(arguments[index]); }
    std::string_view Text(size_t index) const {
        return std::get<std::string_view>(arguments[index]);
    }
};

/// What answers the calls: a `JniBackend` or an `InProcessBackend`.
class Backend {
public:
    /// Uninstalls the back end if it is the installed one.
    virtual ~Backend();
    virtual Result Invoke(const Call& call) = 0;
};

/// The host keeps the back end alive. With none installed, every method is missing.
void InstallBackend(Backend* backend);

Result CallStatic(const Method& method, std::initializer_list<Argument> arguments = {});

/// The result if it is a `T`, else `fallback`.
template <typename T>
T ResultOr(const Result& result, const T& fallback) {
    const T* value = std::get_if<T>(&result);
    return value ? *value : fallback;
}

}  // namespace java
