#pragma once

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "game/effects/Bobbing.h"
#include "shell/effects/Effect.h"

/// One stand of spectators, which fills up as the round goes on.
class Crowd : public Effect {
public:
    /// Lays out an empty stand: behind the ramp of `g_vg`, or in front of it across the screen.
    void Initialize(QLX::VertexBuffer* vb, bool back);
    /// Seats as many of them as there is room for.
    void AddPeople(int count);

    int GetCount() const { return m_people.GetCount(); }
    /// People are numbered in the order that they came.
    QLX::Vec3 GetPos(int person) const { return m_people[person].sprite.GetPos(); }

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    struct Stand {
        float belowLip = 0;  ///< Of the first row.
        float depth = 0;
        float rowHeight = 0;
        float firstRowWidth = 0;
        float lastRowWidth = 0;
        int firstFigure = 0;  ///< The figures of the sheet that sit here.
        int figureCount = 0;
        float figureScale = 1;
    };

    struct Person {
        QLX::Sprite sprite;
        Bobbing bobbing;
        int firstFrame = 0;
    };

    static Stand BackStand();
    static Stand FrontStand();
    void LayOutSeats();
    QLX::Vec3 DrawSeatPos(int seat) const;
    void AddPerson();

    QLX::VertexBuffer* m_vb = nullptr;
    QLX::AnimationData m_sheet;
    Stand m_stand;
    float m_top = 0;
    int m_columns = 0;
    QLX::Array<int> m_seats;  ///< Each is row * columns + column, in the order that they are taken.
    QLX::Array<int> m_figures;
    QLX::Array<Person> m_people;
    QLX::Array<int> m_drawOrder;  ///< The people from the back row to the front.
};
