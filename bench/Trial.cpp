/*
 * Keeps measurements by name, so that a second process of the same program can find and run one.
 * Its figures come back through a pipe, one to a line.
 */
#include "Trial.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>

namespace {

// Created on first use, because trials register during static initialization, whose order across
// files is not fixed.
auto& GetMeasurements() {
    static std::map<std::string, Trial::Figures (*)()> measurements;
    return measurements;
}

}  // namespace

Trial::Trial(std::string name, Figures (*measure)()) : m_name(std::move(name)) {
    GetMeasurements()[m_name] = measure;
}

Trial::Figures Trial::RunInNewProcess() const {
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe " + std::string(kOption) + " " + m_name;
    // The command names this process by number, as `/proc/self` would mean the shell that popen
    // starts.
    FILE* output = popen(command.c_str(), "r");
    Figures figures;
    for (double figure = 0; output && std::fscanf(output, "%lf", &figure) == 1;) {
        figures.push_back(figure);
    }
    if (!output || pclose(output) != 0) throw std::runtime_error("the trial " + m_name + " failed");
    return figures;
}

void Trial::RunHere(const std::string& name) {
    for (const double figure : GetMeasurements().at(name)()) std::cout << figure << '\n';
}
