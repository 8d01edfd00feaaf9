/*
 * Checks how vertex and index buffers hand out ranges, and what ends a range's validity, on a
 * small canvas of 8 by 8 pixels. The fixture's device creates the buffers, the tests take maps
 * from them, and then a new frame, a release or a lost context shows which maps and vertices
 * survive. Only the last test draws and reads a pixel back.
 */
#include <gtest/gtest.h>

#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/VertexRange.h"
#include "support/Canvas.h"

using namespace QLX;

namespace {

class Buffers : public testing::Test {
protected:
    VertexBuffer& Make(int count, BUFFERUSAGE usage) {
        return *canvas.Device().CreateVertexBuffer(count, Vertex::kTraits, usage);
    }

    Canvas canvas{8, 8};
};

TEST_F(Buffers, AStreamKeepsItsLastVertexAndStartsOverEachFrame) {
    VertexBuffer& stream = Make(4096, USAGE_STREAM);
    const VertexBufferMap first = stream.CreateMap(4);
    // The first map counts as one. 4096 / 4 would allow 1024 maps, but the last would end exactly
    // at the buffer's end and is refused, so 1023 are granted and cover 4092 vertices.
    int granted = 1;
    while (stream.CreateMap(4).IsValid()) ++granted;
    EXPECT_EQ(granted, 1023);
    EXPECT_FALSE(stream.CreateMap(-4).IsValid());
    EXPECT_TRUE(first.IsValid());

    stream.NextFrame();
    EXPECT_FALSE(first.IsValid());
    const VertexBufferMap fresh = stream.CreateMap(4);
    EXPECT_TRUE(fresh.IsValid());
    EXPECT_EQ(fresh.GetFirst(), 0);
}

TEST_F(Buffers, APoolMergesRangesOnceTheirLastMapsAreGone) {
    VertexBuffer& pool = Make(12, USAGE_DYNAMIC);
    VertexBufferMap first = pool.CreateMap(4);
    VertexBufferMap middle = pool.CreateMap(4);
    VertexBufferMap last = pool.CreateMap(4);
    VertexBufferMap copy = middle;
    EXPECT_EQ(last.GetFirst(), 8);

    // The copy shares the range of vertices 4 to 7, so one release of two frees nothing and the
    // pool stays full.
    middle.Release();
    EXPECT_FALSE(pool.CreateMap(1).IsValid());
    copy.Release();
    first.Release();
    // Vertices 0 to 3 and 4 to 7 are now free and must have merged to give 8 in a row. This
    // temporary map gives them back at the end of the statement, which the request for 12 relies
    // on.
    EXPECT_TRUE(pool.CreateMap(8).IsValid());
    EXPECT_FALSE(pool.CreateMap(9).IsValid());
    last.Release();
    EXPECT_TRUE(pool.CreateMap(12).IsValid());
}

TEST_F(Buffers, IteratingStaysInsideAValidRange) {
    VertexBuffer& stream = Make(16, USAGE_STREAM);
    const VertexBufferMap map = stream.CreateMap(6);
    EXPECT_EQ(map.Iterate<Vertex>(2).size(), 4u);
    // The count is cut to what is left of the map: 6 - 4 = 2.
    EXPECT_EQ(map.Iterate<Vertex>(4, 100).size(), 2u);
    EXPECT_FALSE(stream.IsSynchronized());

    stream.Synchronize();
    stream.NextFrame();
    EXPECT_TRUE(map.Iterate<Vertex>().empty());
    EXPECT_TRUE(stream.IsSynchronized());
}

TEST_F(Buffers, ARangeIsRewrittenOnlyWhenStaleDirtyOrTooSmall) {
    VertexBuffer& stream = Make(16, USAGE_STREAM);
    VertexRange range;
    // True only if the range called the writer, and with a span of exactly the count asked for.
    const auto writes = [&](int count) {
        bool wrote = false;
        range.Update(count, [&](std::span<Vertex> span) { wrote = std::ssize(span) == count; });
        return wrote;
    };
    EXPECT_FALSE(writes(4)) << "without a buffer";
    range.SetBuffer(&stream);
    EXPECT_TRUE(writes(4));
    EXPECT_FALSE(writes(4));
    range.MarkDirty();
    EXPECT_TRUE(writes(4));
    // The dirty range was rewritten in place at 0. Growing from 4 to 8 vertices takes a new range
    // behind the old one, so it starts at 4.
    EXPECT_EQ(range.GetFirst(), 0);
    EXPECT_TRUE(writes(8));
    EXPECT_EQ(range.GetFirst(), 4);
    stream.NextFrame();
    EXPECT_TRUE(writes(8));
    EXPECT_FALSE(VertexRange(range).IsValid());
}

TEST_F(Buffers, IndicesAreSixteenOrThirtyTwoBitsAndLockOnce) {
    EXPECT_EQ(canvas.Device().CreateIndexBuffer(6, 1)->GetElementSize(), 2);
    IndexBuffer& indices = *canvas.Device().CreateIndexBuffer(6, 3);
    EXPECT_EQ(indices.GetElementSize(), 4);
    EXPECT_NE(indices.Lock(), nullptr);
    EXPECT_EQ(indices.Lock(), nullptr);
    indices.Unlock();
    EXPECT_NE(indices.Lock(), nullptr);
}

TEST_F(Buffers, OtherLayoutsDrawAndKeepTheirVerticesThroughALostContext) {
    // Colour comes before position, as in the traits below, because Iterate views the buffer's
    // bytes as this type.
    struct FlatVertex {
        Vec4 color;
        Vec2 position;
    };
    Graphics& device = canvas.Device();
    VertexBuffer* buffer = device.CreateVertexBuffer(
        3, VertexTraitBuilder<VT_COLOR_F4, VT_XY>::GetTraits(), USAGE_STATIC);
    const std::span vertices = buffer->CreateMap(3).Iterate<FlatVertex>();
    vertices[0] = {{0, 1, 0, 1}, {0, 0}};
    vertices[1] = {{0, 1, 0, 1}, {8, 0}};
    vertices[2] = {{0, 1, 0, 1}, {0, 8}};
    const auto triangle = [&](Renderer& renderer) {
        renderer.SetVertexBuffer(buffer);
        renderer.SetShader(SHADER_DIFFUSE);
        renderer.AddList(0, 1);
    };
    canvas.Draw(triangle);
    EXPECT_EQ(canvas.Pixel(1, 1), 0x00ff00u);

    canvas.LoseContext();
    // Nothing is set again before this draw, so it must not reach the canvas. The next one sets
    // buffer and shader but writes no vertices, so its green pixel proves that they were kept.
    canvas.Draw([&](Renderer&) { device.DrawPrimitive(PT_TRIANGLELIST, 1, 0, 3); });
    EXPECT_EQ(canvas.Draws(), 0) << "the device has forgotten what was set";
    canvas.Draw(triangle);
    EXPECT_EQ(canvas.Pixel(1, 1), 0x00ff00u);
}

}  // namespace
