/*
 * Answers Java calls from a list of C++ functions, searched from the front by the method's three
 * texts.
 */
#include "platform/java/InProcessBackend.h"

#include <cstring>

namespace java {
namespace {

// Contents are compared, since equal texts need not share an address.
bool IsSame(const Method& a, const Method& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.signature, b.signature) == 0 &&
           std::strcmp(a.className, b.className) == 0;
}

}  // namespace

void InProcessBackend::Define(const Method& method, Body body) {
    if (Definition* known = Find(method)) {
        known->body = std::move(body);
    } else {
        m_definitions.push_back({method, std::move(body)});
    }
}

Result InProcessBackend::Invoke(const Call& call) {
    const Definition* definition = Find(call.method);
    // The body runs in place inside the vector, so it must not define a new method: growing the
    // vector would move the function being run.
    return definition ? definition->body(call) : Result();
}

InProcessBackend::Definition* InProcessBackend::Find(const Method& method) {
    for (Definition& definition : m_definitions) {
        if (IsSame(definition.method, method)) return &definition;
    }
    return nullptr;
}

}  // namespace java
