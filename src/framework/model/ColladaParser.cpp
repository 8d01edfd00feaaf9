/*
 * Turns a Collada document into models. `ReadDocument` works in a fixed order: geometry makes the
 * meshes, skins and animation add joints, weights and poses to them, and the scene gives them
 * names and placements. `m_model` is the mesh being filled and carries over from one stage to the
 * next. Inputs lead through `ReadSource` to values that are appended to that model, while
 * `m_inputs` remembers where an input's indices stand and where its values begin. One `Parse`
 * merges the meshes with their placements applied, and the other hands them out one by one.
 */
#include "framework/model/ColladaParser.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "framework/model/ValueList.h"
#include "framework/xml/XMLParser.h"

namespace QLX {
namespace {

using Semantic = ColladaParser::Semantic;
using Text = CString<wchar_t>;

constexpr int kMatrixSize = Transform::kSize * Transform::kSize;
constexpr const wchar_t* kSceneNodes = L"library_visual_scenes/visual_scene";

Array<const XMLNode*> Children(const XMLNode& parent) {
    Array<const XMLNode*> children;
    for (int i = 0; i < parent.GetSubNodeCount(); ++i) children.Push(parent.GetSubNodeAt(i));
    return children;
}

Array<const XMLNode*> FindAll(const XMLNode& parent, const wchar_t* path) {
    Array<const XMLNode*> found;
    parent.FindNodes(path, found);
    return found;
}

Text Attribute(const XMLNode& element, const wchar_t* name) {
    return element.GetParamValue(name);
}

/// A reference is '#' and the id.
Text ToId(const Text& reference) {
    return reference.SubString(1, reference.GetLength());
}

/// The sibling of `scope` that an input's "source" names.
const XMLNode* FindSource(const XMLNode& input, const XMLNode& scope) {
    const Text id = ToId(Attribute(input, L"source"));
    // Only the direct children of the scope's parent are searched, so for a list of polygons the
    // source must stand in the same mesh. An empty id is refused, as it could otherwise match an
    // element whose id is empty.
    return id.IsEmpty() ? nullptr : ColladaParser::FindParamId(*scope.GetParentNode(), L"id", id);
}

/// The values of every child of that name.
template <typename T>
Array<T> ReadValues(const XMLNode& parent, const wchar_t* name) {
    Array<T> values;
    for (const XMLNode* child : FindAll(parent, name)) {
        ParseValues(child->GetValue().GetString(), values);
    }
    return values;
}

Array<float> ReadNumbers(const XMLNode& element) {
    Array<float> numbers;
    ParseValues(element.GetValue().GetString(), numbers);
    return numbers;
}

/// Collada writes the rows of a matrix for column vectors.
Transform ToTransform(const float* numbers) {
    Transform transform;
    transform.SetColumnMajorMatrix(numbers);
    return transform;
}

/// Components beyond the record are 0.
Vec3 ToVector(std::span<const float> record) {
    Vec3 vector;
    // A longer record, such as four numbers for a position, loses the rest.
    for (size_t i = 0; i < std::min<size_t>(record.size(), 3); ++i) vector[i] = record[i];
    return vector;
}

/// A vector reads the first `components` numbers of its record, or all of a shorter stride.
bool HoldsVector(std::span<const float> record, int stride, int components) {
    // With a stride of 3, a position cut short to 2 numbers is refused. With a stride of 2 the
    // same 2 numbers are the whole record, and z stays 0.
    return std::ssize(record) >= std::min(stride, components);
}

/// `rest` runs from the record to the end of the source's numbers. A vector needs the numbers it
/// reads of its record, and a matrix its 16 numbers, while a weight is the record's first number.
void AddRecord(std::span<const float> rest, int stride, int index, Semantic semantic,
               Model& model) {
    // The last record may be shorter than the stride: 7 numbers with a stride of 3 leave a record
    // of one.
    const auto record = rest.first(std::min<size_t>(rest.size(), stride));
    const Vec3 vector = ToVector(record);
    switch (semantic) {
        case Semantic::Position:
            if (HoldsVector(record, stride, 3)) model.AddPos(vector);
            break;
        case Semantic::Normal:
            if (HoldsVector(record, stride, 3)) model.AddNormal(vector);
            break;
        case Semantic::TexCoord:
            if (HoldsVector(record, stride, 2)) {
                // The second coordinate is turned over, so 0.25 becomes 0.75. A record of one
                // number has no second coordinate, which then stays 0 instead of becoming 1.
                model.AddUV({vector.x, stride > 1 ? 1 - vector.y : 0});
            }
            break;
        case Semantic::Weight: model.AddWeight(vector.x); break;
        case Semantic::InvBindMatrix:
            // The matrix is read from `rest`, not from `record`, which a stride below 16 would cut
            // short.
            if (rest.size() < kMatrixSize) break;
            model.SetJointInvBindPose(index, ToTransform(rest.data()));
            break;
        default: break;
    }
}

/// What a source's arrays hold up to the point being read.
struct SourceValues {
    Array<float> numbers;
    Array<Text> names;
};

/// Steps through the values by the stride of the technique's accessor, down to a last record that
/// may be cut short. Returns the values it read.
int AddSourceData(const XMLNode& technique, const SourceValues& values, Semantic semantic,
                  Model& model) {
    const XMLNode* accessor = technique.FindNode(L"accessor");
    const int stride = accessor ? wtoi(Attribute(*accessor, L"stride").GetString()) : 0;
    // A stride of 0 would keep the loops below from ever advancing.
    if (stride < 1) return 0;

    if (semantic == Semantic::Joint) {
        // The counter has 64 bits so that a large stride cannot overflow it on the step past the
        // end.
        for (int64_t i = 0; i < values.names.GetCount(); i += stride) {
            model.AddJoint(values.names[static_cast<int>(i)]);
        }
        return values.names.GetCount();
    }
    const std::span<const float> all(values.numbers.GetData(), values.numbers.GetCount());
    for (int64_t i = 0, index = 0; i < std::ssize(all); i += stride, ++index) {
        AddRecord(all.subspan(i), stride, static_cast<int>(index), semantic, model);
    }
    // All numbers count, not just those that reached the model, because the caller charges the
    // result to `m_valuesAllowed`.
    return values.numbers.GetCount();
}

/// The first 16 numbers of the last matrix that has as many, or nothing.
std::optional<Transform> FindLastMatrix(const XMLNode& element) {
    std::optional<Transform> last;
    for (const XMLNode* matrix : FindAll(element, L"matrix")) {
        const auto numbers = ReadNumbers(*matrix);
        // A later matrix with too few numbers does not displace an earlier complete one.
        if (numbers.GetCount() >= kMatrixSize) last = ToTransform(numbers.GetData());
    }
    return last;
}

/// The index at `offset` of a group, counted from `first`. One too large for any list stays so.
int IndexAt(std::span<const int> group, int offset, int first = 0) {
    if (offset < 0 || group[offset] < 0) return kNoIndex;
    // With `first` at 10, the largest int is cut to 10 less before the addition, so the sum is the
    // largest int again and does not wrap round to a negative index.
    return first + std::min(group[offset], std::numeric_limits<int>::max() - first);
}

// A matrix replaces what came before it, while the other steps build on it, so the order of the
// elements matters. An element of another name, or with too few numbers, changes nothing.
void ApplyPlacement(const XMLNode& step, Transform& transform) {
    constexpr float kRadiansPerDegree = kPi / 180;

    const auto numbers = ReadNumbers(step);
    const Text& name = step.GetName();
    const int count = numbers.GetCount();
    if (name == L"matrix" && count >= kMatrixSize) {
        transform = ToTransform(numbers.GetData());
    } else if (name == L"translate" && count >= 3) {
        transform.SetTranslation(transform.GetTranslation() + ToVector(numbers));
    } else if (name == L"rotate" && count >= 4) {
        // The first three numbers are the axis and the fourth is the angle: "0 0 1 90" turns a
        // quarter round z.
        transform.Rotate(ToVector(numbers), numbers[3] * kRadiansPerDegree);
    } else if (name == L"scale" && count >= 3) {
        transform.Scale(ToVector(numbers));
    }
}

}  // namespace

void ColladaParser::Parse(const Text& text, Model& model) {
    model.Clear();
    ReadDocument(text);
    for (Mesh& mesh : m_meshes) {
        // Each mesh has its own placement, which must go into its vertices before they are merged
        // into one model. This alters the parser's own meshes, which the next `ReadDocument`
        // discards.
        mesh.model.ApplyVertexTransform(mesh.model.GetTransform());
        model.AddModel(mesh.model);
    }
}

void ColladaParser::Parse(const Text& text, Array<Model>& models) {
    ReadDocument(text);
    // The models are added behind those that `models` already holds, and their placements stay in
    // their transforms.
    for (const Mesh& mesh : m_meshes) models.Push(mesh.model);
}

Semantic ColladaParser::GetSemantic(const Text& name) {
    static constexpr std::pair<const wchar_t*, Semantic> kSemantics[] = {
        {L"POSITION", Semantic::Position},
        {L"VERTEX", Semantic::Vertex},
        {L"NORMAL", Semantic::Normal},
        {L"TEXCOORD", Semantic::TexCoord},
        {L"JOINT", Semantic::Joint},
        {L"WEIGHT", Semantic::Weight},
        {L"INV_BIND_MATRIX", Semantic::InvBindMatrix},
    };
    for (const auto& [text, semantic] : kSemantics) {
        if (name == text) return semantic;
    }
    // `AddRecord` adds nothing for this semantic.
    return Semantic::Other;
}

const XMLNode* ColladaParser::FindParamId(const XMLNode& parent, const wchar_t* attribute,
                                          const Text& value) {
    for (const XMLNode* child : Children(parent)) {
        const wchar_t* found = child->GetParamValue(attribute);
        // The first match wins. An element without the attribute gives null, which must not reach
        // the comparison.
        if (found && value == found) return child;
    }
    return nullptr;
}

void ColladaParser::ReadDocument(const Text& text) {
    // Leaves room for a mesh whose sources serve a hundred lists of polygons.
    constexpr int64_t kValuesPerCharacter = 16;

    m_meshes.RemoveAll();
    m_model = nullptr;
    // A text of 1,000 characters may add 16,000 values. `ReadSource` draws on this, so a short
    // document that refers to the same source again and again cannot grow the models without
    // limit.
    m_valuesAllowed = kValuesPerCharacter * text.GetLength();
    const XMLParser document(text);
    const XMLNode* root = document.GetRootNode();
    if (!root) return;

    // Skins look up meshes by id, and the armature looks up joints by id, so each stage needs the
    // ones before it.
    ReadGeometry(*root);
    ReadSkin(*root);
    ReadAnimation(*root);
    ReadScene(*root);
    for (Mesh& mesh : m_meshes) {
        const int positions = mesh.model.GetPosCount();
        // Names the last position, with no joint and no weight. A mesh without positions has none
        // to name.
        if (positions > 0) mesh.model.AddSkin(positions - 1, kNoIndex, kNoIndex);
    }
}

void ColladaParser::ReadGeometry(const XMLNode& root) {
    for (const XMLNode* geometry : FindAll(root, L"library_geometries/geometry")) {
        // The pointer leads into `m_meshes`, so it is set anew after each push, which may move the
        // meshes. The later stages add none, so it stays good for them.
        m_model = &m_meshes.Push({.id = Attribute(*geometry, L"id")}).model;
        m_model->SetName(geometry->GetParamValue(L"name"));

        const XMLNode* mesh = geometry->FindNode(L"mesh");
        if (!mesh) continue;
        for (const XMLNode* child : Children(*mesh)) {
            // The other children, such as sources, are read only when an input refers to them.
            if (child->GetName() != L"polylist" && child->GetName() != L"triangles") continue;
            ReadPolygons(*child);
            m_model->RemoveRedundancies();
            m_model->CalcFinalGeometry();
            m_model->CalculateFaceNormals();
        }
    }
}

void ColladaParser::ReadInputs(const XMLNode& element) {
    m_inputs.RemoveAll();
    for (const XMLNode* input : FindAll(element, L"input")) {
        const XMLNode* source = FindSource(*input, element);
        if (!source) continue;

        const Semantic semantic = GetSemantic(Attribute(*input, L"semantic"));
        const wchar_t* offset = input->GetParamValue(L"offset");
        // Must come before `ReadSource`: the counts at this moment are the indices that the
        // input's first normal and first texture coordinate will get.
        m_inputs.Push({semantic, offset ? wtoi(offset) : kNoIndex, m_model->GetNormalCount(),
                       m_model->GetUVCount()});
        // The list starts empty for each input, so two inputs may lead to the same source.
        Array<const XMLNode*> followed;
        ReadSource(*source, semantic, followed);
    }
}

void ColladaParser::ReadSource(const XMLNode& source, Semantic semantic,
                               Array<const XMLNode*>& followed) {
    // References may run in circles. A sound document has one for each attribute of a vertex.
    constexpr int kMaxReferences = 16;

    // Collected in document order, so a technique sees only the arrays that stand before it.
    SourceValues values;
    for (const XMLNode* child : Children(source)) {
        const Text& name = child->GetName();
        const wchar_t* text = child->GetValue().GetString();
        if (name == L"input") {
            // The one list is passed down through the whole recursion, so the limit holds for all
            // references below an input together, not for the depth alone.
            if (followed.IndexOf(child) >= 0 || followed.GetCount() == kMaxReferences) continue;
            followed.Push(child);
            if (const XMLNode* target = FindSource(*child, source)) {
                // The inner input's semantic replaces the outer one: a VERTEX input that leads to
                // a POSITION input adds positions.
                ReadSource(*target, GetSemantic(Attribute(*child, L"semantic")), followed);
            }
        } else if (m_valuesAllowed <= 0) {
            // Nothing more is added, so there is no need to collect.
        } else if (name == L"float_array" && semantic != Semantic::Joint) {
            ParseValues(text, values.numbers);
        } else if (name == L"Name_array" && semantic == Semantic::Joint) {
            ParseValues(text, values.names);
        } else if (name == L"technique_common") {
            // The allowance is checked before the arrays are collected, so the last source may
            // take it below zero.
            m_valuesAllowed -= AddSourceData(*child, values, semantic, *m_model);
        }
    }
}

/// The last input of that semantic, or one without an offset.
ColladaParser::Input ColladaParser::FindInput(Semantic semantic) const {
    Input found;
    for (const Input& input : m_inputs) {
        if (input.semantic == semantic) found = input;
    }
    return found;
}

// `FindInput` alone cannot tell a missing input from one that has no offset.
bool ColladaParser::HasInput(Semantic semantic) const {
    return std::any_of(m_inputs.begin(), m_inputs.end(),
                       [semantic](const Input& input) { return input.semantic == semantic; });
}

int64_t ColladaParser::GetStride() const {
    int64_t stride = 0;
    // Inputs may share an offset, so the largest one counts and not their number: offsets 0, 1 and
    // 1 make groups of 2. The sum has 64 bits because the offset comes from the document and may
    // be the largest int.
    for (const Input& input : m_inputs) stride = std::max(stride, int64_t{input.offset} + 1);
    return stride;
}

/// `indices` is a row of groups, one index for each input, and `sizes` cuts that row into runs.
/// Calls `visit(run, groups)` for each run that is all there.
template <typename Visitor>
void ColladaParser::ForEachRun(const Array<int>& sizes, const Array<int>& indices,
                               Visitor visit) const {
    const int64_t stride = GetStride();
    if (stride < 1) return;

    std::span<const int> rest = indices;
    Array<std::span<const int>> groups;
    for (int run = 0; run < sizes.GetCount(); ++run) {
        // Ends the whole walk, since the start of a later run is known only from the runs before
        // it. With a stride of 3, a run of 4 groups needs 12 indices and is not visited if 11 are
        // left.
        if (sizes[run] < 0 || sizes[run] * stride > std::ssize(rest)) return;
        groups.RemoveAll();
        for (int i = 0; i < sizes[run]; ++i) {
            // The groups are views into `indices`, so a visitor must not keep them.
            groups.Push(rest.first(stride));
            rest = rest.subspan(stride);
        }
        // A run of 0 groups is visited too.
        visit(run, groups);
    }
}

void ColladaParser::ReadPolygons(const XMLNode& element) {
    // Taken before `ReadInputs`, so that the difference below counts just the positions that this
    // element brings.
    const int firstPosition = m_model->GetPosCount();
    ReadInputs(element);

    // Normals and texture coordinates that come with the positions, and have no input of their
    // own, share their indices.
    const int positions = m_model->GetPosCount() - firstPosition;
    const Input vertex = FindInput(Semantic::Vertex);
    Input normal = FindInput(Semantic::Normal);
    Input uv = FindInput(Semantic::TexCoord);
    // If the VERTEX input brings 8 positions and 8 normals, index 5 picks the sixth of both. With
    // 6 normals the counts differ, and the corners get no normal.
    if (!HasInput(Semantic::Normal) &&
        m_model->GetNormalCount() - vertex.firstNormal == positions) {
        normal = vertex;
    }
    if (!HasInput(Semantic::TexCoord) && m_model->GetUVCount() - vertex.firstUV == positions) {
        uv = vertex;
    }

    // Without a list of corner counts, the polygons are triangles.
    const auto indices = ReadValues<int>(element, L"p");
    auto sizes = ReadValues<int>(element, L"vcount");
    if (!element.FindNode(L"vcount")) {
        // This may be more runs than there are triangles, and `ForEachRun` stops when the indices
        // run out. With 18 indices and a stride of 2 it gets 6 runs and visits 3.
        sizes.Push(ModelFace::kCorners, indices.GetCount() / ModelFace::kCorners);
    }

    Array<ModelVertex> corners;
    ForEachRun(sizes, indices, [&](int /*polygon*/, const auto& groups) {
        corners.RemoveAll();
        for (const std::span<const int> group : groups) {
            // Position indices are used as they stand, while the others count from where their
            // input's values begin: with `firstNormal` at 24, index 3 means normal 27.
            corners.Push({.position = IndexAt(group, vertex.offset),
                          .uv = IndexAt(group, uv.offset, uv.firstUV),
                          .normal = IndexAt(group, normal.offset, normal.firstNormal)});
        }
        // Collada winds its faces the other way round.
        std::reverse(corners.begin(), corners.end());
        m_model->AddFaceIfValid(corners);
    });
}

Model* ColladaParser::FindModel(const wchar_t* reference) {
    const Text id = ToId(reference);
    for (Mesh& mesh : m_meshes) {
        if (mesh.id == id) return &mesh.model;
    }
    return nullptr;
}

void ColladaParser::ReadSkin(const XMLNode& root) {
    for (const XMLNode* controller : FindAll(root, L"library_controllers/controller")) {
        const XMLNode* skin = controller->FindNode(L"skin");
        // The last controller decides which model `ReadAnimation` works on. It is null, and there
        // is no animation, if that controller has no skin or its skin names no mesh.
        m_model = skin ? FindModel(skin->GetParamValue(L"source")) : nullptr;
        if (!m_model) continue;
        for (const XMLNode* child : Children(*skin)) {
            if (child->GetName() == L"joints") ReadJoints(*child);
            if (child->GetName() == L"vertex_weights") ReadWeights(*child);
        }
    }
}

void ColladaParser::ReadWeights(const XMLNode& element) {
    ReadInputs(element);
    const int jointOffset = FindInput(Semantic::Joint).offset;
    const int weightOffset = FindInput(Semantic::Weight).offset;

    const auto addInfluences = [&](int position, const auto& groups) {
        // The number of the run is the index of the position it belongs to. Runs beyond the mesh's
        // positions are ignored.
        if (position >= m_model->GetPosCount()) return;
        for (const std::span<const int> group : groups) {
            const int joint = IndexAt(group, jointOffset);
            const int weight = IndexAt(group, weightOffset);
            // An index past the end of either list drops this influence and leaves the position's
            // others in place.
            if (joint < m_model->GetJointCount() && weight < m_model->GetWeightCount()) {
                m_model->AddSkin(position, joint, weight);
            }
        }
    };
    ForEachRun(ReadValues<int>(element, L"vcount"), ReadValues<int>(element, L"v"), addInfluences);
    // Comes last, as a position's weights can be scaled only once all of them are known.
    m_model->NormalizeSkinWeights();
}

void ColladaParser::ReadAnimation(const XMLNode& root) {
    // `ReadArmature` uses the model without a check.
    if (!m_model) return;
    for (const XMLNode* scene : FindAll(root, kSceneNodes)) {
        for (const XMLNode* child : Children(*scene)) {
            if (Attribute(*child, L"name") == L"Armature") ReadArmature(*child, true);
        }
    }
}

void ColladaParser::ReadArmature(const XMLNode& element, bool isTop) {
    // This is `kNoIndex` for an element that is no joint of the model, and its children then get
    // that as their parent.
    const int joint = m_model->GetJointIndex(Attribute(element, L"id"));
    for (const XMLNode* child : FindAll(element, L"node")) {
        m_model->SetJointParent(m_model->GetJointIndex(Attribute(*child, L"id")), joint);
        ReadArmature(*child, false);
    }

    const std::optional<Transform> found = FindLastMatrix(element);
    // The children are linked above, before this return, so an element without a matrix still has
    // its place in the hierarchy.
    if (!found) return;
    const Transform& matrix = *found;
    const Text type = Attribute(element, L"type");
    if (joint == kNoIndex) {
        // Only the outermost element may move the whole armature. A node further down that is no
        // joint has its matrix ignored.
        if (isTop && type == L"NODE") m_model->ApplyArmatureTransform(matrix);
    } else if (type == L"JOINT") {
        m_model->SetJointScenePose(joint, matrix);
    } else if (type == L"NODE") {
        // A copy: the joint's scene pose stays as it is, and the pose combined with the matrix is
        // stored as its animation.
        Transform pose = m_model->GetJointScenePose(joint);
        matrix.TransformTransform(pose);
        m_model->SetJointAnimation(joint, pose);
    }
}

void ColladaParser::ReadScene(const XMLNode& root) {
    for (const XMLNode* scene : FindAll(root, kSceneNodes)) {
        // Only direct children of a scene are tried, so a mesh placed by a node deeper down keeps
        // the transform it had.
        for (const XMLNode* child : Children(*scene)) ReadInstance(*child);
    }
}

void ColladaParser::ReadInstance(const XMLNode& element) {
    Model* model = nullptr;
    Transform placement;
    // The steps are gathered over all children before they are applied, so they count even when
    // they stand after the geometry. Of several geometries in one element, the last decides.
    for (const XMLNode* child : Children(element)) {
        if (child->GetName() != L"instance_geometry") {
            ApplyPlacement(*child, placement);
        } else {
            model = FindModel(child->GetParamValue(L"url"));  // Null when it names no mesh.
        }
    }
    if (!model) return;
    // A mesh that several elements place keeps the name and placement of the last one, as there is
    // one model for each geometry.
    model->SetName(element.GetParamValue(L"name"));
    model->SetTransform(placement);
}

}  // namespace QLX
