/*
 * Turns a model into bytes and back. One list of sections serves both directions: TransferSections
 * hands the same members in the same order to a Writer or a Reader, and TransferRecord does so for
 * the fields of a record, so the two directions cannot drift apart. Loading clears the model,
 * reads, and then checks parents and indices against the lists they point into before CalcMeshData
 * runs. A failure on the way leaves the model cleared, not half read.
 */
#include <algorithm>
#include <type_traits>

#include "framework/core/Unicode.h"
#include "framework/io/IIOStream.h"
#include "framework/model/Model.h"

// A model file has no header: it is the sections of `TransferSections`, little-endian. A list or a
// name is an int32 count and that many records or 16-bit characters.

namespace QLX {
namespace {

// These are stored as they lie in memory.
static_assert(sizeof(Vec2) == 8 && sizeof(Vec3) == 12 && sizeof(Transform) == 64);
static_assert(sizeof(ModelVertex) == 16 && sizeof(Model::GeomVertex) == 8);
// 64 bytes of pose and 4 of time, so key frames lie without padding and can be stored whole.
static_assert(sizeof(Model::KeyFrame) == 68);

/// The layout of one record, for the reader and the writer alike.
template <typename Archive, typename T>
void TransferRecord(Archive& archive, T& record) {
    using Record = std::remove_const_t<T>;
    // Goes field by field because the name and the key frames have lengths of their own. The
    // joint's state is not stored; the posing functions fill it from these fields.
    if constexpr (std::is_same_v<Record, Model::Joint>) {
        archive.Name(record.name);
        archive.Value(record.invBindPose);
        archive.Value(record.scenePose);
        archive.Value(record.parent);
        archive.List(record.keyFrames);
    } else if constexpr (std::is_same_v<Record, ModelSkin>) {
        archive.Value(record.count);
        archive.Value(record.joints);
        archive.Value(record.weights);
    } else if constexpr (std::is_same_v<Record, ModelFace>) {
        archive.Value(record.normal);
        archive.Value(record.vertices);
    } else {
        archive.Value(record);
    }
}

class Writer {
public:
    explicit Writer(IIOStream& stream) : m_stream(stream) {}

    template <typename T>
    void Value(const T& value) {
        WriteValue(m_stream, value);
    }

    void Name(const CString<wchar_t>& name) {
        // The explicit int32_t fixes the width of the count in the file. A name of three
        // characters takes 4 + 3 * 2 = 10 bytes.
        Value<int32_t>(name.GetLength());
        WriteStringW(m_stream, name);
    }

    template <typename T>
    void List(const Array<T>& list) {
        Value<int32_t>(list.GetCount());
        for (const T& record : list) TransferRecord(*this, record);
    }

private:
    IIOStream& m_stream;
};

/// Reads nothing more after its first failure. A list grows only as its records arrive, so a wild
/// count costs no memory.
class Reader {
public:
    explicit Reader(IIOStream& stream) : m_stream(stream) {}

    bool IsIntact() const { return m_intact; }

    template <typename T>
    void Value(T& value) {
        // The flag can only go from true to false, so the callers need no check after each value
        // and ask IsIntact once at the end.
        m_intact = m_intact && ReadValue(m_stream, value);
    }

    // Characters are appended, so the name has to be empty on entry.
    void Name(CString<wchar_t>& name) {
        const int length = ReadCount();
        for (int i = 0; i < length && m_intact; ++i) {
            char16_t unit = 0;  // `ReadStringW` would sign-extend it.
            Value(unit);
            name += static_cast<wchar_t>(unit);
        }
    }

    template <typename T>
    void List(Array<T>& list) {
        const int count = ReadCount();
        // Push makes the record and it is filled in place, so a failure can leave the last one
        // incomplete. Deserialize throws the whole model away in that case.
        for (int i = 0; i < count && m_intact; ++i) TransferRecord(*this, list.Push());
    }

private:
    int ReadCount() {
        int32_t count = 0;
        Value(count);
        // A negative count is a failure too. After an earlier failure count stays 0, so the loops
        // of the callers do not run.
        m_intact = m_intact && count >= 0;
        return count;
    }

    IIOStream& m_stream;
    bool m_intact = true;
};

// True for an empty range, so empty lists pass the checks below.
template <typename Range, typename Predicate>
bool All(const Range& range, Predicate predicate) {
    return std::all_of(range.begin(), range.end(), predicate);
}

}  // namespace

// Self is const Model for writing and Model for reading. The order of the calls is the file
// format: moving, adding or removing one makes existing files unreadable.
template <typename Self, typename Archive>
void Model::TransferSections(Self& model, Archive& archive) {
    archive.Name(model.m_name);
    archive.Value(model.m_transform);
    archive.List(model.m_positions);
    archive.List(model.m_normals);
    archive.List(model.m_uvs);
    archive.List(model.m_colors);
    archive.List(model.m_joints);
    archive.List(model.m_weights);
    archive.List(model.m_skins);
    archive.List(model.m_vertices);
    archive.List(model.m_geomIndices);
    archive.List(model.m_geomVertices);
    archive.List(model.m_finalPositions);
    archive.List(model.m_finalNormals);
    archive.List(model.m_faces);
}

int Model::Serialize(IIOStream& stream) const {
    const int start = stream.GetOffset();
    Writer writer(stream);
    TransferSections(*this, writer);
    return stream.GetOffset() - start;
}

// Returns the number of bytes read, or 0 after a failure. The stream may start at any offset,
// since only the difference counts.
int Model::Deserialize(IIOStream& stream) {
    Clear();
    const int start = stream.GetOffset();
    Reader reader(stream);
    TransferSections(*this, reader);
    if (!reader.IsIntact() || !HasValidSkeleton() || !HasValidGeometry()) {
        Clear();
        return 0;
    }
    CalcMeshData();
    return stream.GetOffset() - start;
}

// Refuses parents outside the list and cycles, on which HeirarchyTransform would never end. If
// joint 0 has parent 1 and joint 1 has parent 0, the walk up from 1 meets 0 and the check fails; a
// joint that is its own parent fails at the first step.
bool Model::HasValidSkeleton() const {
    const auto isJoint = [this](int index) { return m_joints.IsValidIndex(index); };
    for (int i = 0; i < GetJointCount(); ++i) {
        const int parent = m_joints[i].parent;
        if (parent != kNoIndex && (!isJoint(parent) || DescendsFrom(parent, i))) return false;
    }
    return All(m_skins, [&isJoint](const ModelSkin& skin) {
        // The count is checked first because taking more elements than the span has is undefined.
        // Slots from count on are unused and may hold anything.
        return skin.count >= 0 && skin.count <= ModelSkin::kMaxInfluences &&
               All(std::span(skin.joints).first(skin.count), isJoint);
    });
}

bool Model::HasValidGeometry() const {
    const auto isSoundVertex = [this](const ModelVertex& vertex) { return IsValidVertex(vertex); };
    const auto isSoundGeomVertex = [this](const GeomVertex& vertex) {
        return IsValidVertex({.position = vertex.position, .normal = vertex.normal}) &&
               m_finalPositions.IsValidIndex(vertex.position);
    };
    // One index serves two lists: a vertex finds its entry in m_geomVertices and in m_finalNormals
    // by the same number.
    const auto isGeomVertex = [this](int index) {
        return m_geomVertices.IsValidIndex(index) && m_finalNormals.IsValidIndex(index);
    };
    const auto isSoundFace = [this](const ModelFace& face) {
        return All(face.vertices, [this](int index) { return m_vertices.IsValidIndex(index); });
    };
    // m_geomIndices runs parallel to m_vertices, so the counts must agree even when each entry is
    // in range.
    return m_geomIndices.GetCount() == GetVertexCount() && All(m_vertices, isSoundVertex) &&
           All(m_geomVertices, isSoundGeomVertex) && All(m_geomIndices, isGeomVertex) &&
           All(m_faces, isSoundFace);
}

}  // namespace QLX
