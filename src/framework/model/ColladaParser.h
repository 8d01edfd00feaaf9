#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/model/Model.h"

namespace QLX {

class XMLNode;

/// Reads a Collada document's meshes, their skins, the joints of its armature and where its scene
/// places each mesh. Whatever is malformed or refers to nothing is skipped.
class ColladaParser {
public:
    enum class Semantic { Other, Position, Vertex, Normal, TexCoord, Joint, Weight, InvBindMatrix };

    /// Replaces `model` with all the meshes, each moved to its place in the scene. The caller
    /// brings the final geometry up to date.
    void Parse(const CString<wchar_t>& text, Model& model);
    /// Appends one model for each mesh, with its place in the scene as its transform.
    void Parse(const CString<wchar_t>& text, Array<Model>& models);

    static Semantic GetSemantic(const CString<wchar_t>& name);
    /// The first child whose `attribute` is exactly `value`, or null.
    static const XMLNode* FindParamId(const XMLNode& parent, const wchar_t* attribute,
                                      const CString<wchar_t>& value);

private:
    struct Input {
        Semantic semantic = Semantic::Other;
        /// The place of this input's index within each corner's group of indices.
        int offset = kNoIndex;
        /// Where the input's data begins in the model's lists.
        int firstNormal = 0;
        int firstUV = 0;
    };

    struct Mesh {
        CString<wchar_t> id;
        Model model;
    };

    void ReadDocument(const CString<wchar_t>& text);
    void ReadGeometry(const XMLNode& root);
    void ReadPolygons(const XMLNode& element);
    void ReadInputs(const XMLNode& element);
    void ReadSource(const XMLNode& source, Semantic semantic, Array<const XMLNode*>& followed);
    Input FindInput(Semantic semantic) const;
    bool HasInput(Semantic semantic) const;
    template <typename Visitor>
    void ForEachRun(const Array<int>& sizes, const Array<int>& indices, Visitor visit) const;
    int64_t GetStride() const;

    void ReadSkin(const XMLNode& root);
    void ReadJoints(const XMLNode& element) { ReadInputs(element); }
    void ReadWeights(const XMLNode& element);
    void ReadAnimation(const XMLNode& root);
    void ReadArmature(const XMLNode& element, bool isTop);
    void ReadScene(const XMLNode& root);
    void ReadInstance(const XMLNode& element);
    Model* FindModel(const wchar_t* reference);

    Array<Mesh> m_meshes;
    /// Those of the element being read.
    Array<Input> m_inputs;
    /// The one being filled; may be null.
    Model* m_model = nullptr;
    /// Every input reads its source anew, so without a limit a small document could fill memory.
    int64_t m_valuesAllowed = 0;
};

}  // namespace QLX
