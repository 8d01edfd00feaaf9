/*
 * Fills the scrolling list with one row per location, a picture with a frame over it. BuildSlots
 * creates the rows anew each time the list opens, and UpdateSlots moves them and selects their
 * frames in every step. A tap goes to Pick, which either chooses the location or shows that it is
 * locked.
 */
#include "menus/SkinMenu.h"

#include "framework/core/Color.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

// The order is that of the frames in the "locationselect-buttons" picture.
enum FrameKind { kNormalFrame, kCurrentFrame, kLockedFrame, kFrameCount };

constexpr TRect<int> kNameBounds{-512, 0, 1024, 64};
constexpr Vec3 kNameOffset{0, 70, 0};

constexpr float kListTop = -380;
constexpr float kFirstRowMargin = 64;
constexpr float kRowSpacing = 108;
constexpr Vec2 kPictureSize{512, 94};
constexpr Vec3 kFrameOffset{1, -1, 0};

}  // namespace

SkinMenu::SkinMenu() : SelectionMenu(&UserData::locationIndex, LoadSkin) {}

void SkinMenu::Initialize(VertexBuffer* vb) {
    InitializeList(vb, L"ChooseSkinHeader");
    SetUpText(m_locationName, vb, "white_text_38", TEXT_HCENTER | TEXT_TOP, kNameBounds);
    m_locationName.SetPos(GetHeaderPos() + kNameOffset);
}

void SkinMenu::BuildSlots() {
    const int count = GameData::GetInstance()->GetSkinCount();
    SetUpScrolling(kListTop, count, kRowSpacing, (count - 1) * kRowSpacing);
    // Needs the spacing that SetUpScrolling has just stored. Choice 3 lies at 324, so the list
    // jumps to 324 - 108 = 216.
    ScrollTo(GetChoice() * kRowSpacing);

    AnimationData frame = GetAnimResource("locationselect-buttons");
    frame.InitFrames(kFrameCount, 1, kFrameCount);
    CString<char> picture;
    m_slots.RemoveAll();
    for (int location = 0; location < count; ++location) {
        Slot& slot = m_slots.Push();
        // The sprite hangs by its top right corner, so half its width centres it on x = 0.
        // Location 2 gets y = -380 + 64 + 216 = -100.
        slot.home = {kPictureSize.x / 2, kListTop + kFirstRowMargin + location * kRowSpacing, 0};
        picture.Format("locationselect%d", location);
        SetUpSprite(slot.face, GetVertexBuffer(), picture.GetString(), kTopRight,
                    SHADER_TEXTURE_LIST);
        slot.face.SetColor(kOpaqueWhite);
        slot.face.SetSize(kPictureSize);
        SetUpSprite(slot.frame, GetVertexBuffer(), frame, kTopRight, SHADER_TEXTURE_LIST);
    }
}

bool SkinMenu::IsAvailable(int location) const {
    // The first location needs no unlocking, whatever the save says.
    return location == 0 || SaveState::GetInstance()->IsLocationUnlocked(location);
}

void SkinMenu::Pick(int location) {
    IsAvailable(location) ? Choose(location) : ShowLockedMessage();
}

void SkinMenu::UpdateSlots(float /*dt*/) {
    const int current = GetChoice();
    for (int location = 0; location < m_slots.GetCount(); ++location) {
        Slot& slot = m_slots[location];
        const FrameKind otherFrame = IsAvailable(location) ? kNormalFrame : kLockedFrame;
        // Being current takes precedence over being locked.
        slot.frame.SetFrame(location == current ? kCurrentFrame : otherFrame);

        // Called for rows out of view too, because it also updates inView, on which RenderSlots
        // relies.
        const Vec3 pos = PlaceSlot(location);
        slot.face.SetPos(pos);
        slot.frame.SetPos(pos + kFrameOffset);
    }
}

void SkinMenu::RenderSubtitle(Renderer& renderer) {
    // Looked up on each draw, so the name follows a new choice at once. Without a selected skin
    // nothing is drawn.
    const SkinData* location = GameData::GetInstance()->GetSelectedSkin();
    if (!location) return;
    m_locationName.SetText(location->name);
    m_locationName.Render(renderer);
}

void SkinMenu::RenderSlots(Renderer& renderer) {
    for (Slot& slot : m_slots) {
        if (!slot.inView) continue;
        slot.face.Render(renderer);
        slot.frame.Render(renderer);
    }
}

void SkinMenu::MarkSeen(UserData& user) const {
    // Counts every unlocked location as seen, however far the player scrolled.
    user.highestLocationSeen = GameData::GetInstance()->GetMaxSkinUnlocked();
}
