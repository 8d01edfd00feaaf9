/*
 * Keeps the one process-wide pointer through which static Java calls reach a back end, and gives
 * an empty result while it is null.
 */
#include "platform/java/Java.h"

namespace java {
namespace {

Backend* g_installed = nullptr;

}  // namespace

Backend::~Backend() {
    if (g_installed == this) g_installed = nullptr;
}

void InstallBackend(Backend* backend) {
    g_installed = backend;
}

Result CallStatic(const Method& method, std::initializer_list<Argument> arguments) {
    if (!g_installed) return {};
    // The span borrows the caller's list, so a back end must not keep it after `Invoke` returns.
    return g_installed->Invoke({method, {arguments.begin(), arguments.size()}});
}

}  // namespace java
