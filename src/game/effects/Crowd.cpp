/*
 * Seats spectators at random in rows below the ramp's lip and lets them bob between two poses.
 * `Initialize` picks a stand, shuffles its figures and seats and empties it; `AddPeople` then
 * fills the shuffled seats from the front of the list. Each person's place in the drawing order is
 * found when they are added. That order stays right because `Simulate` changes only the poses.
 */
#include "game/effects/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/core/Random.h"
#include "game/skater/VertData.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr float kSeatWidth = 28;
constexpr Vec2 kSeatScatter{7, 4};
constexpr float kSlowestBob = 2;
constexpr float kFastestBob = 4;

int RoundedQuotient(float length, float unit) {
    return static_cast<int>(std::lround(length / unit));
}

}  // namespace

Crowd::Stand Crowd::BackStand() {
    return {.belowLip = 108,
            .depth = 48,
            .rowHeight = 16,
            .firstRowWidth = 420,
            .lastRowWidth = 250,
            .firstFigure = 25,
            .figureCount = 20,
            .figureScale = 0.8f};
}

Crowd::Stand Crowd::FrontStand() {
    const float screenWidth = GetScreenBounds().Width();
    return {.belowLip = 224,
            .depth = 96,
            .rowHeight = 20,
            .firstRowWidth = screenWidth - 160,
            .lastRowWidth = screenWidth - 32,
            .firstFigure = 0,
            .figureCount = 25};
}

// May be called again to set up another stand, as the people and their drawing order are removed.
// The figures are numbered from `firstFigure`, so the back stand uses 25 to 44.
void Crowd::Initialize(VertexBuffer* vb, bool back) {
    m_vb = vb;
    m_sheet = GetAnimResource("people");
    m_stand = back ? BackStand() : FrontStand();
    m_top = g_vg.LipY() + m_stand.belowLip;

    m_figures.Resize(m_stand.figureCount);
    std::iota(m_figures.begin(), m_figures.end(), m_stand.firstFigure);
    ShuffleArray(g_rng, m_figures);
    LayOutSeats();
    ShuffleArray(g_rng, m_seats);

    m_people.RemoveAll();
    m_people.EnsureCapacity(m_seats.GetCount());
    m_drawOrder.RemoveAll();
    m_drawOrder.EnsureCapacity(m_seats.GetCount());
    SetActive(true);
}

// Numbers the seats as row times `m_columns` plus column, with each row centred in the widest one.
// The back stand has 48 / 16 = 3 rows of 15, 12 and 9 seats; its second row starts at 15 + (15 -
// 12) / 2 = 16.
void Crowd::LayOutSeats() {
    m_columns = RoundedQuotient(std::max(m_stand.firstRowWidth, m_stand.lastRowWidth), kSeatWidth);
    const int rows = RoundedQuotient(m_stand.depth, m_stand.rowHeight);

    m_seats.RemoveAll();
    for (int row = 0; row < rows; ++row) {
        // A stand needs at least two rows, or this divides by zero. The stands above give three
        // and five.
        const float t = static_cast<float>(row) / (rows - 1);
        const float width = t * m_stand.lastRowWidth + (1 - t) * m_stand.firstRowWidth;
        const int count = RoundedQuotient(width, kSeatWidth);
        const int first = row * m_columns + (m_columns - count) / 2;
        for (int i = 0; i < count; ++i) m_seats.Push(first + i);
    }
}

// People beyond the number of seats are left out.
void Crowd::AddPeople(int count) {
    for (; count > 0 && GetCount() < m_seats.GetCount(); --count) AddPerson();
}

void Crowd::AddPerson() {
    const int index = GetCount();
    const Vec3 pos = DrawSeatPos(m_seats[index]);

    Person& person = m_people.Push();
    SetUpSprite(person.sprite, m_vb, m_sheet);
    person.sprite.SetFlipX(g_rng.GenerateF32(0, 1) < 0.5f);
    person.sprite.SetScale({m_stand.figureScale, m_stand.figureScale});
    person.sprite.SetPos(pos);
    person.bobbing = {.phase = static_cast<float>(g_rng.GenerateU32(0, Bobbing::kPoses - 1)),
                      .rate = g_rng.GenerateF32(kSlowestBob, kFastestBob)};
    // Every figure has two frames in a row on the sheet, so figure 25 uses 50 and 51. A figure
    // comes up again only after all the others have been used.
    person.firstFrame = Bobbing::kPoses * m_figures[index % m_figures.GetCount()];

    // Keeps the order sorted by y, so that those lower on the screen are drawn later and cover the
    // ones behind. People of equal y stay in the order they were added.
    const int* inFront = std::find_if(m_drawOrder.begin(), m_drawOrder.end(),
                                      [&](int other) { return GetPos(other).y > pos.y; });
    m_drawOrder.Insert(static_cast<int>(inFront - m_drawOrder.begin()), index);
}

// Undoes the numbering of `LayOutSeats`, so both must use the same `m_columns`. With 15 columns,
// column 0 of an even row lies at -7 seats, or -196, before the scatter. Each call draws a new
// scatter, so `AddPerson` asks once and keeps the result.
Vec3 Crowd::DrawSeatPos(int seat) const {
    const int row = seat / m_columns;
    // Odd rows look through the gaps of the row before them.
    const float column = seat % m_columns + 0.5f * (row % 2) - 0.5f * (m_columns - 1);
    const float x = column * kSeatWidth + g_rng.GenerateF32(-kSeatScatter.x, kSeatScatter.x);
    const float y =
        m_top + row * m_stand.rowHeight + g_rng.GenerateF32(-kSeatScatter.y, kSeatScatter.y);
    return {std::trunc(x), std::trunc(y), 0};
}

void Crowd::Simulate(float dt) {
    if (!IsActive()) return;
    for (Person& person : m_people) person.bobbing.Advance(dt);
}

void Crowd::Render(Renderer& renderer) {
    if (!IsActive()) return;
    for (const int index : m_drawOrder) {
        Person& person = m_people[index];
        person.sprite.SetFrame(person.firstFrame + person.bobbing.GetPose());
        person.sprite.Render(renderer);
    }
}
