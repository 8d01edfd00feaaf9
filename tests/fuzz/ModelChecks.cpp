/*
 * Loads a model through the resource maker, and runs one through animation, merging and storage.
 */
#include "fuzz/ModelChecks.h"

#include "framework/resources/ModelResource.h"
#include "framework/resources/ResourceMakers.h"
#include "support/Bytes.h"

using namespace QLX;

Model LoadModel(const wchar_t* path, std::string_view file) {
    MemoryStream stream = StreamOf(file);
    const auto resource = ModelMaker().Create({{L"path", path}}, &stream);
    return static_cast<const ModelResource&>(*resource).GetModel();
}

bool SurvivesUse(Model model) {
    model.CalcAnimationTransform(0.5f);
    model.CalcFinalGeometry();
    model.CalculateFaceNormals();
    // Merges in a copy, so the model is never both source and target.
    model.AddModel(Model(model));
    model.RemoveRedundancies();
    model.CalcFinalGeometry();

    MemoryStream file;
    const int size = model.Serialize(file);
    file.Seek(0, IIOStream::SEEK_BEGIN);
    // Reading must use up exactly as many bytes as writing reported.
    return Model().Deserialize(file) == size;
}
