#pragma once

#include <functional>
#include <vector>

#include "platform/java/Java.h"

namespace java {

/// Stands in for the Java side on hosts without a JVM. As in Java, a call finds a method only by
/// its class, name and signature together; what is not defined is missing.
class InProcessBackend : public Backend {
public:
    using Body = std::function<Result(const Call&)>;

    /// Replaces an earlier body of the method, whose texts must outlive the back end.
    void Define(const Method& method, Body body);
    Result Invoke(const Call& call) override;

private:
    struct Definition {
        Method method;
        Body body;
    };

    Definition* Find(const Method& method);

    std::vector<Definition> m_definitions;
};

}  // namespace java
