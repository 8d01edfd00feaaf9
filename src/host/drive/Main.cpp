/*
 * Sets up the game from the command line, then runs each line of standard input as a command until
 * the input ends. A failure during setup goes to standard error and ends with a failing status.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "host/drive/Commands.h"
#include "host/drive/Driver.h"
#include "host/drive/Reports.h"

namespace {

int Fail(const std::string& reason) {
    std::cerr << "vertigan-drive: " << reason << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc), error);
    if (!options) return Fail(error);
    const auto driver = Driver::Create(*options, error);
    if (!driver) return Fail(error);

    // Observers go in before the launch, so that calls made while the game starts are printed too.
    ReportPlatformCalls(*driver);
    if (!driver->Launch(error)) return Fail(error);
    ReportDone(*driver);
    for (std::string line; std::getline(std::cin, line);) RunCommand(*driver, line);
    return EXIT_SUCCESS;
}
