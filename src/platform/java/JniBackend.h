#pragma once

#include <jni.h>

#include "platform/java/Java.h"

namespace java {

/// Calls into a running JVM, from threads that are attached to it. Methods may return void,
/// boolean, int or String. An exception is cleared and gives an empty result.
class JniBackend final : public Backend {
public:
    explicit JniBackend(JavaVM& vm) : m_vm(vm) {}

    Result Invoke(const Call& call) override;

private:
    JavaVM& m_vm;
};

}  // namespace java
