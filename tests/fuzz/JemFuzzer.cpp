/*
 * Loads each input as a .jem model and uses it.
 */
#include "fuzz/Harness.h"
#include "fuzz/ModelChecks.h"

void Fuzz(std::string_view file) {
    Require(SurvivesUse(LoadModel(L"model.jem", file)), "what was read can be stored");
}
