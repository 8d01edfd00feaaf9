/*
 * Fills SelectionMenu's list with heroes and handles buying them. BuildSlots makes one slot per
 * hero in hero-index order, and the other methods look slots up by that index. Availability is
 * read from the save on each update, so a purchase made through Pick shows without a rebuild,
 * whereas a location's lock is read only while building. CountCash moves the heading's own cash
 * figure towards the saved amount on each update.
 */
#include "menus/HeroMenu.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Format.h"
#include "game/data/GameData.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "menus/MenuArt.h"
#include "services/sound/Sound.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

// These index the frames of the button picture, and kFrameCount must stay last because BuildSlots
// divides the picture by it.
enum FrameKind { kOwnedFrame, kCurrentFrame, kForSaleFrame, kLockedFrame, kFrameCount };

constexpr float kListTop = -364;
constexpr float kFirstRowMargin = 64;
constexpr int kColumns = 2;
constexpr int kRowsPerLocation = 2;
constexpr float kRowGap = 8;
constexpr float kLocationGap = 12;
constexpr float kHalfColumnGap = 8;

constexpr Vec3 kSlotOffset{12, 8, 0};
constexpr Vec3 kFrameOffset{1, -1, 0};
constexpr Vec3 kPortraitOffset{6, 22, 0};
constexpr Vec2 kPortraitSize{96, 94};
constexpr float kPortraitTilt = 0.37699112f;
constexpr int kPriceRightMargin = 7;
constexpr int kPriceBottomMargin = 18;
constexpr float kPriceScale = 0.95f;
/// Where the tag under the price starts on the frame, from its left edge.
constexpr int kPriceTagStart = 118;

constexpr Vec3 kCashPos{-6, kListTop - 28, 0};
constexpr Vec2 kCashIconOrigin{1, 0.5f};
constexpr float kCashIconScale = 0.8f;
constexpr TRect<int> kCashBounds{0, -38, 256, 64};
/// The shown cash closes this many times its distance in a second, the distance being taken as
/// lying between the two limits.
constexpr double kCountRate = 3;
constexpr double kMinCountDistance = 100;
constexpr double kMaxCountDistance = 1000;

int GetCash() {
    return SaveState::GetInstance()->GetUserData()->cash;
}

}  // namespace

HeroMenu::HeroMenu() : SelectionMenu(&UserData::heroIndex, LoadHero) {}

void HeroMenu::Initialize(VertexBuffer* vb) {
    InitializeList(vb, L"ChooseHeroHeader");
    SetUpSprite(m_cashIcon, vb, "cash", kCashIconOrigin);
    m_cashIcon.SetSize(m_cashIcon.GetSize() * kCashIconScale);
    m_cashIcon.SetPos(kCashPos);
    SetUpText(m_cashLabel, vb, "white_text_38", TEXT_LEFT | TEXT_VCENTER, kCashBounds);
    m_cashLabel.SetPos(kCashPos);
}

void HeroMenu::BuildSlots() {
    AnimationData frame = GetAnimResource("skaterselect-buttons");
    frame.InitFrames(kFrameCount, 1, kFrameCount);
    const float spacing = frame.height + kRowGap;

    const GameData& game = *GameData::GetInstance();
    const int rows = game.GetHeroCount() / kColumns;
    const int locations = rows / kRowsPerLocation;
    // For 12 heroes this gives 6 rows and 3 locations, so the length is 36 + 5 * spacing.
    SetUpScrolling(kListTop, rows, spacing, locations * kLocationGap + (rows - 1) * spacing);

    // Needed on a rebuild: the new slots would otherwise land behind the old ones, and a hero's
    // index would find a stale slot.
    m_slots.RemoveAll();
    for (int index = 0; index < game.GetHeroCount(); ++index) {
        const HeroData& hero = *game.GetHero(index);
        // With skin 2 and alt 3 the row is 4 + 1 = 5, and the offset is 64 + 24 + 5 * spacing.
        const int row = hero.skin * kRowsPerLocation + hero.alt / kColumns;
        const float offset = kFirstRowMargin + hero.skin * kLocationGap + row * spacing;
        AddSlot(hero, frame, offset);
        if (index == GetChoice()) ScrollTo(offset);
    }
    m_shownCash = GetCash();
}

void HeroMenu::AddSlot(const HeroData& hero, const AnimationData& frame, float offset) {
    VertexBuffer* vb = GetVertexBuffer();
    Slot& slot = m_slots.Push();
    const float x = hero.alt % kColumns != 0 ? kHalfColumnGap : -(frame.width + kHalfColumnGap);
    slot.home = Vec3{x, kListTop + offset, 0} + kSlotOffset;
    slot.locationUnlocked = SaveState::GetInstance()->IsLocationUnlocked(hero.skin);
    SetUpSprite(slot.face, vb, frame, kTopLeft, SHADER_TEXTURE_LIST);

    Transform tilt;
    tilt.RotateZ(kPortraitTilt);
    SetUpSprite(slot.portrait, vb, GetHeroPortrait(&hero), kTopLeft, SHADER_TEXTURE_LIST);
    slot.portrait.SetSize(kPortraitSize);
    slot.portrait.SetTransform(tilt);

    CString<wchar_t> price;
    FormatNumberW(hero.cash, price, L",");
    price.Insert(0, L"$");
    SetUpText(slot.price, vb, "white_text_38", TEXT_RIGHT | TEXT_BOTTOM,
              {0, 0, frame.width - kPriceRightMargin, frame.height - kPriceBottomMargin},
              price.GetString());
    slot.price.Reserve(price.GetLength());
    slot.price.SetShader(SHADER_TEXTURE_LIST);
    // The price is placed without kFrameOffset, so the tag's start has to include it. A frame 256
    // wide leaves 249 - 119 = 130 for the text.
    const float priceRight = static_cast<float>(frame.width - kPriceRightMargin);
    slot.price.SetScaleToFit(kPriceScale, priceRight - (kFrameOffset.x + kPriceTagStart));
}

bool HeroMenu::IsAvailable(int hero) const {
    return hero == 0 || SaveState::GetInstance()->IsHeroUnlocked(hero);
}

void HeroMenu::Pick(int hero) {
    if (!IsAvailable(hero)) {
        m_slots[hero].locationUnlocked ? TryToBuy(hero) : ShowLockedMessage();
    }
    // Asked again because TryToBuy may have just unlocked the hero, who is then chosen at once.
    // After a video offer or the locked message, Pick leaves the choice as it was.
    if (IsAvailable(hero)) Choose(hero);
}

void HeroMenu::TryToBuy(int hero) {
    const int price = GameData::GetInstance()->GetHero(hero)->cash;
    if (GetCash() < price) {
        OfferVideo(VideoAdUI::GetRewardText(L"AskHeroAd"));
        return;
    }
    SaveState& save = *SaveState::GetInstance();
    // The cash and the unlock both change before the single save, so they are written together.
    save.EditUserData([price](UserData& user) { user.cash -= price; });
    save.UnlockHero(hero);
    SaveGameData();
    Sound::PostEvent(SoundEvent::Cash);
}

void HeroMenu::UpdateSlots(float dt) {
    const int current = GetChoice();
    for (int hero = 0; hero < m_slots.GetCount(); ++hero) {
        Slot& slot = m_slots[hero];
        // This is also true in a locked location, so showing a price needs locationUnlocked as
        // well.
        slot.forSale = !IsAvailable(hero);
        FrameKind frame = slot.forSale ? kForSaleFrame : kOwnedFrame;
        if (!slot.locationUnlocked) frame = kLockedFrame;
        slot.face.SetFrame(hero == current ? kCurrentFrame : frame);

        const Vec3 pos = PlaceSlot(hero);
        slot.face.SetPos(pos + kFrameOffset);
        slot.portrait.SetPos(pos + kPortraitOffset);
        slot.price.SetPos(pos);
    }
    CountCash(dt);
}

// With 5000 to go and a dt of 1/60 the step is 1000 * 3 / 60 = 50; with 40 to go it is 100 * 3 /
// 60 = 5. A step that would reach or pass the target lands on it exactly, so the figure cannot
// swing around it.
void HeroMenu::CountCash(float dt) {
    const double distance = GetCash() - m_shownCash;
    const double step =
        std::clamp(std::abs(distance), kMinCountDistance, kMaxCountDistance) * kCountRate * dt;
    m_shownCash =
        step < std::abs(distance) ? m_shownCash + std::copysign(step, distance) : GetCash();
}

void HeroMenu::RenderSubtitle(Renderer& renderer) {
    m_cashIcon.Render(renderer);
    FormatNumberW(GetShownCash(), m_cashText, L",");
    m_cashLabel.SetText(m_cashText);
    m_cashLabel.SetScaleToFit(1, kCashBounds.width);
    m_cashLabel.Render(renderer);
}

void HeroMenu::RenderSlots(Renderer& renderer) {
    for (Slot& slot : m_slots) {
        if (!slot.inView) continue;
        slot.face.Render(renderer);
        slot.portrait.Render(renderer);
    }
    // Prices get a pass of their own, so that they are drawn after every frame and portrait.
    for (Slot& slot : m_slots) {
        if (slot.inView && slot.forSale && slot.locationUnlocked) slot.price.Render(renderer);
    }
}

// The main menu shows its hero marker while this count is above 0.
void HeroMenu::MarkSeen(UserData& user) const {
    user.newHeroCount = 0;
}
