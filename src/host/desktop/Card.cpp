/*
 * Draws a card from its optional content and closes it by touch. The listener claims a touch only
 * if the card is open when it begins, and the place where the touch ends decides whether the card
 * closes. Drawing works down the body, cutting the picture and then each row off the top of the
 * room that is left.
 */
#include "host/desktop/Card.h"

#include "host/desktop/Painter.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr Painter::Rect kPanel{-264, -380, 528, 780};
constexpr Painter::Rect kTitle{-224, -344, 448, 64};
constexpr Painter::Rect kBody{-204, -264, 408, 512};
// Drawing and hit testing share this rectangle, which follows kButtonCenter: a centre at y 316
// gives 266 to 366, below the body's end at 248.
constexpr Painter::Rect kBackButton{-100, static_cast<int>(Card::kButtonCenter.y) - 50, 200, 100};
constexpr int kPictureHeight = 240;
constexpr int kRowHeight = 60;
constexpr unsigned kCentered = TEXT_HCENTER | TEXT_VCENTER | TEXT_WRAP;

/// Cuts `height` off the top of `room`.
Painter::Rect TakeTop(Painter::Rect& room, int height) {
    const Painter::Rect top{room.x, room.y, room.width, height};
    room.y += height;
    room.height -= height;
    return top;
}

bool IsOnBackButton(const engine::Touch& touch) {
    // Touches arrive in screen units, but the button is laid out in world units.
    const Vec3 point =
        ScreenToWorld(static_cast<int>(touch.location.x), static_cast<int>(touch.location.y));
    return kBackButton.Contains(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace

engine::TouchListener Card::MakeTouchListener() {
    return {
        .began = [this](const engine::Touch&) { return IsOpen(); },
        .ended =
            [this](const engine::Touch& touch) {
                if (IsOnBackButton(touch)) Close();
            },
        .swallows = true,
    };
}

void Card::Draw(Painter& painter) const {
    if (!m_content) return;
    painter.Veil();
    painter.Panel(kPanel);
    painter.Text(m_content->title, kTitle, kCentered);

    Painter::Rect room = kBody;
    // A picture takes 240 of the body's 512, which leaves 272, enough for four rows of 60.
    if (m_content->picture) painter.Picture(m_content->picture, TakeTop(room, kPictureHeight));
    painter.Text(m_content->message, room, kCentered);
    for (const Row& row : m_content->rows) {
        const Painter::Rect line = TakeTop(room, kRowHeight);
        painter.Text(row.label, line, TEXT_LEFT | TEXT_VCENTER);
        painter.Text(row.value, line, TEXT_RIGHT | TEXT_VCENTER);
    }
    painter.Picture(kButtonPicture, kBackButton);
}
