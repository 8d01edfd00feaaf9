/*
 * Builds a coin once in its own space, then on each draw places its vertices and sends them twice:
 * a plain pass for the face and an additive pass for the reflection. `Initialize` fills the vertex
 * and index arrays, and `Render` writes two copies of the vertices into the buffer range, the face
 * copy first. Both passes use the same index list, so the two copies must keep one vertex order.
 */
#include "shell/effects/CoinMesh.h"

#include <cmath>

#include "framework/graphics/Renderer.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

// Gives 2 + 2 * 11 = 24 vertices and 4 * 11 = 44 triangles.
constexpr int kSides = 11;
/// Depths, as shares of the radius.
constexpr float kDomeDepth = 0.44f;
constexpr float kRimDepth = 0.2f;
/// The coin's radius in its picture, as a share of the frame.
constexpr float kFaceRadius = 0.4453f;

// The two face centres come first, then a front and a back vertex for each corner of the rim.
constexpr int kFrontCenter = 0;
constexpr int kBackCenter = 1;
constexpr int kFirstRimVertex = 2;

constexpr int kFaceFrame = 0;
constexpr int kReflectionFrame = 1;
/// The reflection lies on a sphere of this many coin radii.
constexpr float kSphereRadii = 4;
constexpr float kReflectionSpread = 1.0f / 8;
constexpr float kReflectionAlpha = 80;
constexpr uint32_t kBlack = 0;

// Squares the size but keeps the sign, so -0.5 gives -0.25 and opposite sides stay apart.
float SignedSquare(float x) {
    return x * std::abs(x);
}

}  // namespace

// The order matters: texture coordinates are worked out from the picture, positions from the
// radius, and the triangles from finished vertices. Both arrays are emptied before they are
// filled, so a second call rebuilds the coin.
void CoinMesh::Initialize(VertexBuffer* vb, float radius) {
    m_range.Release();
    m_range.SetBuffer(vb);
    m_picture = GetAnimResource("coin_anim");
    m_transform.Identity();
    m_opacity = 1;
    m_radius = radius;
    AddVertices();
    AddTriangles();
}

void CoinMesh::AddVertices() {
    m_vertices.RemoveAll();
    // Negative z is the front. It comes first here and around the rim, as the index constants
    // expect.
    for (const float depth : {-kDomeDepth, kDomeDepth}) {
        m_vertices.Push({.position = {0, 0, depth * m_radius}, .uv = GetFrameUV(kFaceFrame, {})});
    }
    for (int side = 0; side < kSides; ++side) {
        const float angle = kTwoPi * side / kSides;
        const Vec2 rim{std::cos(angle), -std::sin(angle)};
        for (const float depth : {-kRimDepth, kRimDepth}) {
            m_vertices.Push({.position = Vec3{rim.x, rim.y, depth} * m_radius,
                             .uv = GetFrameUV(kFaceFrame, rim * kFaceRadius)});
        }
    }
}

void CoinMesh::AddTriangles() {
    m_indices.RemoveAll();
    for (int side = 0; side < kSides; ++side) {
        const int front = kFirstRimVertex + 2 * side;
        // The remainder closes the ring: side 10 is followed by (10 + 1) % 11 = 0, whose front
        // vertex is 2.
        const int nextFront = kFirstRimVertex + 2 * ((side + 1) % kSides);
        const int back = front + 1;
        const int nextBack = nextFront + 1;
        AddTriangle(kFrontCenter, front, nextFront);
        AddTriangle(kBackCenter, nextBack, back);
        AddTriangle(front, back, nextFront);
        AddTriangle(nextFront, back, nextBack);
    }
    // Each triangle added a unit normal to its corners, so all count equally whatever their area.
    // Only the finished sums can be normalized.
    for (Vertex& vertex : m_vertices) vertex.normal.Normalize();
}

// The order of the corners decides which way the normal points; the calls above list them so that
// it points out of the coin.
void CoinMesh::AddTriangle(int a, int b, int c) {
    const Vec3 pivot = m_vertices[b].position;
    Vec3 normal = VecCross(m_vertices[c].position - pivot, m_vertices[a].position - pivot);
    normal.Normalize();
    for (const int index : {a, b, c}) {
        m_indices.Push(index);
        m_vertices[index].normal += normal;
    }
}

Vec2 CoinMesh::GetFrameUV(int frame, const Vec2& fromCenter) const {
    return {m_picture.GetU(frame) + (0.5f + fromCenter.x) * m_picture.du,
            m_picture.GetV(frame) + (0.5f + fromCenter.y) * m_picture.dv};
}

// Mirrors the view direction about the turned normal and follows it to the sphere. The distance is
// an approximation that suits points near the centre, and is exact for a ray straight outwards:
// from 0.44 radii out it travels 4 - 0.44 = 3.56 radii.
Vec2 CoinMesh::GetReflectionUV(const Vertex& vertex, const Vec3& viewDirection) const {
    Vec3 normal = vertex.normal;
    Vec3 fromCenter = vertex.position;
    m_transform.TransformVec(normal);
    m_transform.TransformVec(fromCenter);

    const float sphere = kSphereRadii * m_radius;
    const Vec3 ray = viewDirection - normal * (2 * VecDot(normal, viewDirection));
    const Vec3 hit = (fromCenter + ray * (sphere - VecDot(ray, fromCenter))) / sphere;
    return GetFrameUV(kReflectionFrame,
                      Vec2{SignedSquare(hit.x), SignedSquare(hit.y)} * kReflectionSpread);
}

void CoinMesh::Render(Renderer& renderer) {
    const int count = m_vertices.GetCount();
    if (count == 0) return;
    const std::span<QLX::Vertex> out = m_range.Rewrite(2 * count);
    if (out.empty()) return;

    // One direction, from the camera to the coin's centre, serves all the vertices.
    Vec3 viewDirection = m_transform.GetTranslation() - g_cam.transform.GetTranslation();
    viewDirection.Normalize();
    const auto faceColor = VertexColor::WithOpacity(kBlack, m_opacity);
    const auto shineColor =
        VertexColor::WithAlpha(kBlack, static_cast<int>(m_opacity * kReflectionAlpha));
    for (int i = 0; i < count; ++i) {
        const Vertex& vertex = m_vertices[i];
        Vec3 position = vertex.position;
        m_transform.TransformPos(position);
        out[i] = {position, faceColor, vertex.uv};
        out[count + i] = {position, shineColor, GetReflectionUV(vertex, viewDirection)};
    }

    const int triangles = m_indices.GetCount() / 3;
    renderer.SetVertexBuffer(m_range.GetBuffer());
    renderer.SetTexture(0, m_picture.texture);
    renderer.SetShader(SHADER_TEXTURE);
    renderer.AddList(m_range.GetFirst(), m_indices.GetData(), triangles);
    renderer.SetShader(SHADER_TEXTURE_ADDITIVE);
    // The indices count from the first vertex passed in, so moving that by `count` selects the
    // reflection copy.
    renderer.AddList(m_range.GetFirst() + count, m_indices.GetData(), triangles);
}
