#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A measurement that needs a process in which nothing else has happened, such as a cold start.
/// The program runs itself again as `vertigan-bench --trial NAME` for it, and reads what it prints.
class Trial {
public:
    using Figures = std::vector<double>;

    static constexpr std::string_view kOption = "--trial";

    /// To be defined at namespace scope, so that the new process knows it too.
    Trial(std::string name, Figures (*measure)());

    /// Throws when the process fails.
    Figures RunInNewProcess() const;
    /// The new process's whole job.
    static void RunHere(const std::string& name);

private:
    std::string m_name;
};
