/*
 * Runs one named trial or the benchmarks, as the arguments say, and turns an exception into a
 * message and a failing exit code.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "Trial.h"

int main(int argc, char** argv) try {
    // The sound is really mixed, but needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    // Comes before the library's own parsing, which would report this option as unrecognized.
    if (argc == 3 && argv[1] == Trial::kOption) {
        Trial::RunHere(argv[2]);
        return EXIT_SUCCESS;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "vertigan-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
