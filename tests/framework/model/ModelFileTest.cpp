/*
 * Checks the binary form of a model against bytes put together by hand. SampleFile writes each
 * list as a count followed by its items, and the tests read it whole, cut short or with numbers
 * overwritten. Deserialize returns the bytes it consumed, or 0 after a failure, which must also
 * leave the model empty.
 */
#include <cstring>

#include "framework/io/MemoryStream.h"
#include "framework/model/ModelTesting.h"
#include "support/Bytes.h"

namespace QLX {
namespace {

using Bytes = std::string;

Bytes Write(const Model& model) {
    MemoryStream stream;
    const int written = model.Serialize(stream);
    EXPECT_EQ(written, stream.GetSize());
    return ContentOf(stream);
}

int Read(const Bytes& bytes, Model& model) {
    MemoryStream stream = StreamOf(bytes);
    return model.Deserialize(stream);
}

// The values are appended in argument order with no padding between them, so the argument types
// fix the layout: u'a' takes two bytes and a plain 1 takes four.
template <typename... T>
void Put(Bytes& bytes, const T&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// A file with something in every section, written by hand.
Bytes SampleFile(int rootParent = kNoIndex) {
    Bytes file;
    Put(file, 1, u'\u8ECA', Translation(kAxisY));
    Put(file, 1, Vec3{1, 2, 3}, 1, kAxisZ, 1, Vec2{0.5f, 1}, 1, 0xFF102030);
    Put(file, 2, 1, u'a', Transform(), Transform(), rootParent, 1, Translation(kAxisX), 2.5f);
    // This second joint hangs from joint 0. A rootParent of 1 therefore closes a loop, 0 makes the
    // first joint its own parent, and 2 lies out of range.
    Put(file, 1, u'b', Transform(), Translation(kAxisZ), 0, 0);
    Put(file, 1, 0.75f);
    Put(file, 1, 1, std::array{1, 0, 0, 0}, std::array{0.75f, 0.f, 0.f, 0.f});
    Put(file, 1, std::array{0, 0, 0, 0}, 1, 0, 1, std::array{0, 0});
    // The final position differs from the source position (1, 2, 3), which shows whether a reader
    // keeps it or calculates it anew.
    Put(file, 1, Vec3{7, 8, 9}, 1, kAxisX);
    Put(file, 1, kAxisZ, std::array{0, 0, 0});
    return file;
}

TEST(ModelFile, ReadsAndWritesTheDocumentedLayout) {
    // An empty model has the name length and thirteen list counts, 14 * 4 = 56 bytes, which leaves
    // 64 for the transform.
    EXPECT_EQ(Write(Model()).size(), 120U);

    const Bytes file = SampleFile();
    Model model;
    ASSERT_EQ(Read(file, model), std::ssize(file));
    EXPECT_EQ(model.GetName(), L"\u8ECA");
    EXPECT_EQ(model.GetJointName(1), L"b");
    EXPECT_EQ(model.GetJointFrame(0, 0).time, 2.5f);
    EXPECT_EQ(model.GetSkin(0).weights[0], 0.75f);
    EXPECT_EQ(model.GetFace(0).normal, kAxisZ);
    EXPECT_EQ(model.GetMeshData().vertices[0],
              (MeshVertex{{7, 8, 9}, kAxisX, {0.5f, 1}, 0xFF102030}))
        << "the stored final geometry is used as it is";
    EXPECT_EQ(Write(model), file);
}

TEST(ModelFile, ShortFileOrCycleOfJointsGivesAnEmptyModel) {
    const Bytes file = SampleFile();
    std::vector<Bytes> damaged{SampleFile(0), SampleFile(1), SampleFile(2)};
    for (size_t size = 1; size < file.size(); ++size) damaged.push_back(file.substr(0, size));

    for (const Bytes& bytes : damaged) {
        // The model starts with content, so a failed read has to clear it.
        Model model = Polygon({{}, kAxisX, kAxisY});
        EXPECT_EQ(Read(bytes, model), 0);
        EXPECT_EQ(Write(model), Write(Model())) << bytes.size();
    }
}

TEST(ModelFile, WildCountsAndIndicesNeverGetThrough) {
    const Bytes file = SampleFile();
    // The names hold two-byte characters, so later numbers may start at offsets not divisible by
    // four; steps of two reach them too.
    for (size_t offset = 0; offset + sizeof(int) <= file.size(); offset += 2) {
        for (const int wild : {-2, 5, 0x7FFFFFFF}) {
            Bytes bytes = file;
            std::memcpy(&bytes[offset], &wild, sizeof wild);
            Model model;
            Read(bytes, model);
            model.CalcAnimationTransform(1);
            model.CalcFinalGeometry();
            model.CalculateFaceNormals();
            // The sample has a single vertex, so 0 is the one valid index. A rejected file leaves
            // no indices to check.
            for (const int index : model.GetMeshData().indices) EXPECT_EQ(index, 0) << offset;
            for (const ModelVertex& v : model.GetVertices()) EXPECT_TRUE(model.IsValidVertex(v));
        }
    }
}

}  // namespace
}  // namespace QLX
