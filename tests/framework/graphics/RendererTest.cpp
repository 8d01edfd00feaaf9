/*
 * Checks how the renderer turns shapes into triangle indices and gathers them into records, each
 * drawn with one state. Additions go to a record as long as the state is equal; a real change
 * opens another, and Render() draws them and starts over. The fixture's renderer is separate from
 * the canvas's own and small enough to fill up. The last tests cover the uniform values that take
 * part in comparing states.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/Renderer.h"
#include "support/Canvas.h"

using namespace QLX;

namespace {

using Numbers = std::vector<int>;

class Batching : public testing::Test {
protected:
    // Room for ten triangles, few enough for a test to overflow.
    static constexpr int kIndices = 30;

    Batching() {
        renderer.SetVertexBuffer(canvas.Vertices());
        renderer.SetShader(SHADER_TEXTURE);
    }

    Numbers TrianglesPerRecord() const {
        Numbers counts;
        for (const auto& record : renderer.GetRecords()) counts.push_back(record.primitiveCount);
        return counts;
    }

    /// The indices in the order of drawing. Ends the frame.
    Numbers TakeIndices() {
        Numbers indices;
        for (const auto& record : renderer.GetRecords()) {
            for (int i = 0; i < 3 * record.primitiveCount; ++i) {
                indices.push_back(renderer.GetIndex(record, i));
            }
        }
        // Comes after the reading, because it empties the records. It also frees the index space
        // for the next shape in the same test.
        renderer.Render();
        return indices;
    }

    Canvas canvas{8, 8};
    Renderer renderer{kIndices};
};

TEST_F(Batching, EveryShapeBecomesATriangleList) {
    renderer.AddStrip(8, 3);
    // Every second triangle of a strip has its outer indices swapped, 11 10 9 instead of 9 10 11,
    // so that all face the same way.
    EXPECT_EQ(TakeIndices(), (Numbers{8, 9, 10, 11, 10, 9, 10, 11, 12}));
    renderer.AddFan(0, 3);
    EXPECT_EQ(TakeIndices(), (Numbers{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    // The sizes count vertices, not cells: 3 by 2 vertices make two cells and four triangles.
    renderer.AddGrid(0, 3, 2);
    EXPECT_EQ(TakeIndices(), (Numbers{0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4}));
    renderer.AddGrid(10, 2, 3);
    EXPECT_EQ(TakeIndices(), (Numbers{10, 11, 12, 11, 13, 12, 12, 13, 14, 13, 15, 14}));
    renderer.AddQuads(4, 2);
    EXPECT_EQ(TakeIndices(), (Numbers{4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9}));
    const Numbers list = {2, 0, 1};
    renderer.AddList(5, 2);
    // The given indices are relative to the first vertex: 2, 0, 1 from 20 on become 22, 20, 21.
    renderer.AddList(20, list.data(), 1);
    EXPECT_EQ(TakeIndices(), (Numbers{5, 6, 7, 8, 9, 10, 22, 20, 21}));
}

TEST_F(Batching, EmptyOrIncompleteAdditionsRecordNothing) {
    renderer.AddGrid(0, 2, 1);
    renderer.AddGrid(0, 1, 5);
    // Both sizes are negative on purpose: (-1 - 1) * (-1 - 1) is 4, so a check of the product
    // alone would let it through.
    renderer.AddGrid(0, -1, -1);
    renderer.AddList(0, nullptr, 1);
    renderer.AddStrip(0, -1);
    renderer.SetShader(SHADER_DEFAULT);
    renderer.AddFan(0, 1);
    renderer.SetShader(SHADER_TEXTURE);
    renderer.SetVertexBuffer(nullptr);
    renderer.AddFan(0, 1);
    EXPECT_EQ(TrianglesPerRecord(), Numbers{});
}

TEST_F(Batching, OnlyARealChangeOfStateStartsARecord) {
    Transform moved;
    moved.SetTranslation({1, 0, 0});
    Texture* texture = canvas.MakeTexture(1, 1, {0});
    VertexBuffer* other = canvas.Device().CreateVertexBuffer(8, Vertex::kTraits, USAGE_STREAM);
    const std::function<void()> changes[] = {
        [&] { renderer.SetTexture(7, texture); },
        [&] { renderer.SetShader(SHADER_DIFFUSE); },
        [&] { renderer.SetVertexBuffer(other); },
        [&] { renderer.SetDepthTest(DEPTHTEST_READONLY); },
        [&] { renderer.SetTransform(TRANSFORM_WORLD, moved); },
        [&] { renderer.SetUniform(kUniformOpacity, 0.5f); },
        [&] { renderer.SetUniform(kUniformOpacity, 0.75f); },
    };
    for (const auto& change : changes) {
        renderer.AddFan(0, 1);
        change();
        renderer.AddFan(0, 2);
        // The same change again alters nothing, so the third fan joins the second: 2 + 3 = 5
        // triangles in one record.
        change();
        renderer.AddFan(0, 3);
        EXPECT_EQ(TrianglesPerRecord(), (Numbers{1, 5})) << "change " << &change - changes;
        EXPECT_EQ(renderer.GetPrimitiveCount(), 6);
        renderer.Render();
    }
}

TEST_F(Batching, AChangeTakenBackKeepsTheRecordButANaNNeverMerges) {
    renderer.AddFan(0, 1);
    renderer.SetShader(SHADER_DIFFUSE);
    renderer.SetShader(SHADER_TEXTURE);
    renderer.AddFan(0, 1);
    // A NaN is not equal to itself, so even two additions without a change between them get a
    // record each. Before it, the shader was back to its old value when the second fan came, and
    // those two merged.
    renderer.SetUniform(kUniformOpacity, std::nanf(""));
    renderer.AddFan(0, 1);
    renderer.AddFan(0, 1);
    EXPECT_EQ(TrianglesPerRecord(), (Numbers{2, 1, 1}));
}

TEST_F(Batching, AnAdditionThatDoesNotFitIsDroppedWhole) {
    for (int frame = 0; frame < 2; ++frame) {
        // Nine triangles take 27 of the 30 indices. The next two would need 33 and are dropped;
        // three times INT32_MAX would overflow an int if multiplied carelessly. One more triangle
        // fits exactly, and the last finds no room. The second round shows that a new frame has
        // all the space again.
        renderer.AddFan(0, 9);
        renderer.AddFan(0, 2);
        renderer.AddFan(0, INT32_MAX);
        renderer.AddFan(0, 1);
        renderer.AddFan(0, 1);
        EXPECT_EQ(std::ssize(TakeIndices()), kIndices);
    }
}

TEST_F(Batching, ADeeperSearchPutsLikeMaterialsTogether) {
    // Additions may now look past the newest record for one of equal state, so triangles 6 and 9
    // join the first and are drawn before 3, which was added earlier. Drawing order is then no
    // longer the order of adding.
    renderer.SetBatchDepth(2);
    renderer.AddList(0, 1);
    renderer.SetShader(SHADER_DIFFUSE);
    renderer.AddList(3, 1);
    renderer.SetShader(SHADER_TEXTURE);
    renderer.AddList(6, 1);
    renderer.AddList(9, 1);
    EXPECT_EQ(TakeIndices(), (Numbers{0, 1, 2, 6, 7, 8, 9, 10, 11, 3, 4, 5}));
}

TEST(UniformData, ANameKeepsOneValueOfOneType) {
    UniformData uniforms;
    const std::string sameText = kUniformOpacity;
    EXPECT_TRUE(uniforms.SetUniform(kUniformOpacity, 0.25f));
    // The text is the same but at another address: names are compared by content, not by pointer.
    EXPECT_TRUE(uniforms.SetUniform(sameText.c_str(), 0.5f));
    EXPECT_FALSE(uniforms.SetUniform(kUniformOpacity, Vec3{}));
    EXPECT_EQ(uniforms.MapName<int>(kUniformOpacity), -1);
    // Asking for an unknown name adds it, here at index 1 after the opacity, hence the count of
    // two. A name known under another type gives -1.
    EXPECT_EQ(uniforms.MapName<Vec2>("u_other"), 1);
    EXPECT_EQ(uniforms.GetCount(), 2);
    EXPECT_EQ(*uniforms.GetUniform<float>(kUniformOpacity), 0.5f);
}

TEST(UniformData, SetsCompareInOrder) {
    UniformData first;
    first.SetUniform("a", 1);
    first.SetUniform("b", 1);
    UniformData reversed;
    reversed.SetUniform("b", 1);
    reversed.SetUniform("a", 1);
    // Equal names and values do not suffice; they must have been added in the same order.
    EXPECT_FALSE(first == reversed);
    reversed = first;
    EXPECT_TRUE(first == reversed);
}

}  // namespace
