/*
 * Runs a full-screen list in which a tap chooses a slot, while a derived class supplies the slots
 * and decides what a tap does. Messages only record what was pressed, picked or left; Simulate
 * then acts on the state, so saving, loading and closing normally happen in a step. A pick goes
 * from Open to Picked and back, and the back button leads through Leaving to Closed. The chosen
 * index lives in the user data, and m_lastGoodChoice holds the one to fall back on.
 */
#include "menus/SelectionMenu.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Renderer.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "shell/input/InputDevicePool.h"
#include "shell/input/TouchDevice.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr TRect<int> kHeaderBounds{-512, 0, 1024, 64};
constexpr float kHeaderMargin = 24;
constexpr float kButtonBottomMargin = 16;
constexpr float kButtonSideMargin = 8;

constexpr float kListWidth = 768;
constexpr float kListBottomMargin = 256;
/// How far beyond either end of the list's area a slot is still drawn.
constexpr float kFadeMargin = 64;
/// Of the lines at which the list fades out, in radians.
constexpr float kClipTilt = 0.122173056f;

constexpr float kPressDepth = 8;
/// A press on a list that moves faster than this only stops it.
constexpr float kMaxPickSpeed = 50;

// Without a touch device no finger counts as down.
bool IsFingerDown() {
    const auto* touch = FindInputDevice<TouchDevice>();
    return touch && touch->IsDown();
}

// The origin is the fraction of the size that lies left of and above the position: x 256, width
// 512 and origin 1 give a left side of -256.
TRect<float> GetArea(const Sprite& sprite) {
    const Vec2& size = sprite.GetSize();
    const Vec2& origin = sprite.GetOrigin();
    const Vec3 pos = sprite.GetPos();
    return {pos.x - origin.x * size.x, pos.y - origin.y * size.y, size.x, size.y};
}

}  // namespace

void SelectionMenu::InitializeList(VertexBuffer* vb, const wchar_t* headerId) {
    RemoveChildren();
    m_vb = vb;
    // Read before the header is placed, which hangs from the screen's top.
    m_screen = GetScreenBounds();

    SetUpText(m_header, vb, "white_text_74", TEXT_HCENTER | TEXT_TOP, kHeaderBounds,
              GetGameString(headerId).GetString());
    m_header.SetPos({0, m_screen.min.y + kHeaderMargin, 0});
    SetUpSprite(m_backdrop, vb, "bg_title");
    m_backButton.Initialize(vb, "back_button");
    m_video.Init(vb);
    m_popup.Initialize(vb);

    m_scroller = {};
    m_pressedSlot.reset();
    m_state = State::Closed;
}

void SelectionMenu::Open(UIElement* parent) {
    RemoveChildren();
    if (parent) Present(*parent);
    TakeRenderFocus();

    // The slots have to exist before Simulate(0) below, which places them. That step and Frame
    // give everything a position before the first Render.
    BuildSlots();
    AddChild(&m_backButton);
    m_video.Open(this);

    m_pressedSlot.reset();
    m_lastGoodChoice = GetChoice();
    m_state = State::Open;
    Simulate(0);
    Frame();
}

void SelectionMenu::Close() {
    Dismiss();
    CenterView();
    m_state = State::Closed;
    // The mark is set before the save, so that it is part of what is written.
    SaveState::GetInstance()->EditUserData([this](UserData& user) { MarkSeen(user); });
    SaveGameData();
}

void SelectionMenu::SetUpScrolling(float top, int rows, float spacing, float lastRow) {
    const float height = m_screen.max.y - kListBottomMargin - top;
    m_spacing = spacing;
    m_scroller.Initialize(rows, spacing);
    m_scroller.SetAxis(kAxisY);
    m_scroller.SetHitArea({-kListWidth / 2, top, kListWidth, height});
    // At this limit the last row stands half the list's height below the first row's starting
    // place. With a height of 724 and a last row at 1080, that is 1080 - 362 = 718.
    m_scroller.SetMaxPosition(lastRow - height / 2);
}

Vec3 SelectionMenu::PlaceSlot(int index) {
    ListSlot& slot = GetSlot(index);
    Vec3 pos = slot.home;
    pos.y += (m_pressedSlot == index ? kPressDepth : 0) - m_scroller.GetPosition();

    const TRect<float>& area = m_scroller.GetHitArea();
    // The slot is taken to be one row spacing high. With the area's top at -380 and a spacing of
    // 108, it is dropped once its y is -552 or less. The caller must still move the sprites to the
    // returned position.
    slot.inView = pos.y + m_spacing > area.y - kFadeMargin && pos.y < area.Bottom() + kFadeMargin;
    return pos;
}

int SelectionMenu::GetChoice() const {
    return SaveState::GetInstance()->GetUserData()->*m_choice;
}

void SelectionMenu::StoreChoice(int index) {
    // The record and the fallback change together, so a choice made here is never undone by Leave.
    m_lastGoodChoice = index;
    SaveState::GetInstance()->EditUserData([&](UserData& user) { user.*m_choice = index; });
}

void SelectionMenu::Choose(int index) {
    if (index == GetChoice()) return;
    StoreChoice(index);
    m_state = State::Picked;
}

void SelectionMenu::ShowLockedMessage() {
    m_popup.Show(*this, GetGameString(L"LocationLocked"), {ButtonType::Ok});
}

bool SelectionMenu::ProcessMessage(const InputMessage& message) {
    if (m_backButton.TakeRelease()) {
        if (m_state == State::Picked) ApplyPick();  // no step has come between the two taps
        // Set after ApplyPick, which puts the state back to Open.
        m_state = State::Leaving;
        return true;
    }

    const Vec3 point = message.GetWorldPos();
    // Has to come before the reset below: on a release the finger is already up, and the pressed
    // slot would be forgotten before the tap could count.
    if (const auto slot = FindSlotAt(point)) TouchSlot(message.type, *slot);

    m_scroller.Input(message.type, point);
    if (m_scroller.IsScrolling() || !IsFingerDown()) m_pressedSlot.reset();
    return m_pressedSlot || (m_scroller.IsScrolling() && IsFingerDown());
}

std::optional<int> SelectionMenu::FindSlotAt(const Vec3& point) {
    // Slots are also drawn a little outside the list's area, but cannot be pressed there.
    if (!m_scroller.GetHitArea().Contains(point.x, point.y)) return std::nullopt;
    for (int i = 0; i < GetSlotCount(); ++i) {
        if (GetArea(GetSlot(i).face).Contains(point.x, point.y)) return i;
    }
    return std::nullopt;
}

void SelectionMenu::TouchSlot(InputMessageType type, int index) {
    if (type == MSG_PRESS) {
        const bool still = std::abs(m_scroller.GetVelocity()) < kMaxPickSpeed;
        if (!m_pressedSlot && !m_scroller.IsScrolling() && still) m_pressedSlot = index;
    } else if (type == MSG_RELEASE && m_pressedSlot == index) {
        m_pressedSlot.reset();
        Pick(index);
    }
}

void SelectionMenu::Simulate(float dt) {
    // A popup that opened just after the back button would hand the focus to a closed list.
    const bool popupOpen = HasInputFocusWithin() && !HoldsInputFocus();
    // Leaving waits until the popup has given the focus back. The Simulate(0) that Open makes
    // never closes the list.
    if (m_state == State::Leaving && dt > 0 && !popupOpen) Leave();
    if (m_state == State::Picked) ApplyPick();
    UpdateSlots(dt);
    m_scroller.Simulate(dt);
}

void SelectionMenu::ApplyPick() {
    // Choose has already stored the new index, so this save contains it.
    SaveGameData();
    m_load();
    m_state = State::Open;
}

void SelectionMenu::Leave() {
    // The two differ only if something other than StoreChoice changed the record while the list
    // was open. If that choice is not available, the old one returns with its pictures; Close then
    // saves it.
    if (GetChoice() != m_lastGoodChoice && !IsAvailable(GetChoice())) {
        StoreChoice(m_lastGoodChoice);
        m_load();
    }
    Close();
}

void SelectionMenu::Frame() {
    if (HasInputFocusWithin()) CenterView();
    const float bottom = m_screen.max.y - kButtonBottomMargin;
    m_backButton.SetPos({0, bottom, 0}, kBottomCenter);
    m_video.SetButtonPos({m_screen.max.x - kButtonSideMargin, bottom, 0}, kBottomRight);
}

void SelectionMenu::Render(Renderer& renderer) {
    if (!IsOpen()) return;
    m_backdrop.Render(renderer);
    m_header.Render(renderer);
    // The slots are cut off at these lines, so they are set before RenderSlots.
    SetClip(renderer);
    RenderSlots(renderer);
    // Last, because the list's top line rises through a long one.
    RenderSubtitle(renderer);
}

void SelectionMenu::SetClip(Renderer& renderer) const {
    const TRect<float>& area = m_scroller.GetHitArea();
    Vec3 top{0, area.y, 0};
    Vec3 bottom{0, area.Bottom(), 0};
    g_viewT.TransformPos(top);
    g_viewT.TransformPos(bottom);
    Vec3 direction = kAxisX;
    // About 7 degrees. At the list's side, 384 from the middle, the line is some 47 units off its
    // height in the middle, which is within kFadeMargin.
    RotateVec3(kClipTilt, kAxisZ, direction);

    renderer.SetUniform(kUniformListTop, top);
    renderer.SetUniform(kUniformListBottom, bottom);
    renderer.SetUniform(kUniformListTopDirection, direction);
    renderer.SetUniform(kUniformListBottomDirection, direction);
}
