/*
 * Sends each input down two roads, straight through the Collada parser and through the resource
 * loader, and puts every model that results to the same use.
 */
#include "framework/core/Unicode.h"
#include "framework/model/ColladaParser.h"
#include "fuzz/Harness.h"
#include "fuzz/ModelChecks.h"
#include "support/Bytes.h"

using namespace QLX;

void Fuzz(std::string_view file) {
    Array<Model> models;
    MemoryStream stream = StreamOf(file);
    ColladaParser().Parse(ReadText(stream), models);
    models.Push(LoadModel(L"model.dae", file));
    for (const Model& model : models) Require(SurvivesUse(model), "what was read can be stored");
}
