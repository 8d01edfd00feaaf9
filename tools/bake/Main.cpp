/*
 * Turns the command line into one of three jobs: baking the whole pack, rendering one drawing, or
 * rendering each hero's portrait and poses. Run picks the job by its first word and the number of
 * arguments. Failures travel as exceptions up to main, which prints them and exits with 1.
 */
#include <iostream>

#include "bake/Heroes.h"
#include "bake/Plan.h"

using namespace bake;

namespace {

constexpr std::string_view kUsage =
    "usage: vertigan-bake all CONTENT FOLDER LEDGER | preview DRAWING.svg OUT.png"
    " | heroes HEROES FOLDER";

void BakeAll(const fs::path& content, const fs::path& folder, const fs::path& ledger) {
    // A changed baker may make other files from the same sources.
    const size_t version = std::hash<std::string>()(ReadFile("/proc/self/exe"));
    // The catalogue is read and planned in full before Bake starts, so an error found in either
    // step leaves the folder untouched.
    const std::vector<Recipe> recipes = PlanPack(ReadCatalogue(content));
    const size_t made = Bake(recipes, folder, ledger, version).size();
    std::cout << "Baked " << made << " of " << recipes.size() << " files\n";
}

void PreviewHeroes(const fs::path& heroes, const fs::path& folder) {
    for (const Hero& hero : ComposeHeroes(heroes)) {
        const std::string stem = (folder / hero.Key()).string();
        WriteFile(stem + "-portrait.png", Render(hero.portrait).EncodePng());
        WriteFile(stem + "-poses.png", Render(hero.poses).EncodePng());
    }
}

void Run(const std::vector<std::string>& arguments) {
    // The counts include the job's own word, so "all" needs three paths after it.
    if (arguments.size() == 4 && arguments[0] == "all") {
        BakeAll(arguments[1], arguments[2], arguments[3]);
    } else if (arguments.size() == 3 && arguments[0] == "preview") {
        WriteFile(arguments[2], Render(ReadPicture(arguments[1])).EncodePng());
    } else if (arguments.size() == 3 && arguments[0] == "heroes") {
        PreviewHeroes(arguments[1], arguments[2]);
    } else {
        // A wrong call takes the same way out as a failed job: main prints the usage text and
        // returns 1.
        throw std::invalid_argument(std::string(kUsage));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vertigan-bake: " << error.what() << '\n';
        return 1;
    }
}
