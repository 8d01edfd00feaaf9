/*
 * Makes the files of a pack that are out of date and records what was made in a ledger. Bake
 * compares the recipes with the ledger, saves it with the due files marked unfinished, makes those
 * files on several threads, removes leftovers and saves the new ledger. That order lets the next
 * bake pick up after an interrupted one.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <thread>

namespace bake {
namespace {

/// The fingerprint of each file that has been made, by path.
using Ledger = std::map<std::string, size_t>;

/// Stands for a file that may be half written.
constexpr size_t kUnfinished = 0;

// A missing file reads as an empty ledger, which makes every recipe due.
Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream stream(file);
    size_t fingerprint = 0;
    std::string path;
    while (stream >> fingerprint >> path) ledger[path] = fingerprint;
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, fingerprint] : ledger) {
        text += std::to_string(fingerprint) + " " + path + "\n";
    }
    WriteFile(file, text);
}

// The workers draw indices from one shared counter, so a slow recipe holds up only its own worker.
void MakeInParallel(const std::vector<const Recipe*>& recipes, const fs::path& folder) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) {
            WriteFile(folder / recipes[i]->path, recipes[i]->make());
        }
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows what a worker threw, so that Bake does not go on to record unfinished files as
    // made.
    for (auto& worker : workers) worker.get();
}

}  // namespace

std::vector<std::string> Bake(const std::vector<Recipe>& recipes, const fs::path& folder,
                              const fs::path& ledger, size_t version) {
    Ledger before = ReadLedger(ledger);
    Ledger after;
    std::vector<const Recipe*> due;
    std::vector<std::string> duePaths;
    for (const Recipe& recipe : recipes) {
        // Mixing in the version makes a changed baker alter the fingerprints of unchanged sources
        // too.
        const size_t fingerprint = recipe.fingerprint ^ version;
        if (!after.emplace(recipe.path, fingerprint).second) {
            throw Error(recipe.path, "two sources would make this file");
        }
        if (before[recipe.path] == fingerprint && fs::exists(folder / recipe.path)) continue;
        before[recipe.path] = kUnfinished;
        due.push_back(&recipe);
        duePaths.push_back(recipe.path);
    }

    // Must be on disk before the first file is written. It still lists the paths that no recipe
    // makes now, so a bake that stops early does not forget to remove them.
    WriteLedger(ledger, before);
    MakeInParallel(due, folder);
    for (const auto& [path, fingerprint] : before) {
        if (!after.contains(path)) fs::remove(folder / path);
    }
    WriteLedger(ledger, after);
    return duePaths;
}

}  // namespace bake
