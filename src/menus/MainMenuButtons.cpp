/*
 * Lays out the main menu's buttons, polls them for taps and turns those taps into actions and
 * analytics events. The two set-up methods share the play button: one initializes it and makes it
 * a child, the other gives it its position, so a visit needs both. Input ends in a single chain
 * that acts on one button per call. Starting a round does not launch anything here; it raises
 * m_done, which IsDone() reports, and cuts off the menu's input.
 */
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/PlayerParams.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "menus/MainMenu.h"
#include "menus/MenuArt.h"
#include "services/social/JexGameCenter.h"
#include "services/sound/Sound.h"
#include "shell/scene/AppLayer.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr Vec2 kMiddleRight{1, 0.5f};

// From the middle of the card's bottom edge.
constexpr Vec3 kLocationButtonOffset{-4, -6, 0};
// With the two origins above, the buttons stand on either side of the card's position: one ends 4
// to the left of it, the other begins 4 to the right, which leaves a gap of 8.
constexpr Vec3 kHeroButtonOffset{4, -6, 0};
/// From the card's top-right corner.
constexpr Vec3 kMoreGamesOffset{0, -18, 0};
/// From the centre of its button.
constexpr Vec3 kMarkerOffset{90, -6, 0};

// The bottom of the screen is a grid of four slots by two.
constexpr float kSlotPitch = 116;
// Columns run from 0 to 3, so the middle of the grid falls between columns 1 and 2.
constexpr float kMiddleColumn = 1.5f;
constexpr float kFirstRowHeight = 281;
/// The play button reaches from its slot over the next one.
constexpr Vec3 kPlayButtonOffset{-7, 0, 0};
constexpr Vec2 kPlayButtonOrigin{0.18f, 0.5f};
constexpr float kPopSeconds = 2;
constexpr float kPopStagger = 0.05f;

constexpr int kSoundOnFrame = 0;
constexpr int kSoundOffFrame = 1;
/// So many rounds of a session each have an event of their own.
constexpr int kNumberedRounds = 10;

// Columns 0 to 3 lie at x -174, -58, 58 and 174. Row 0 is the upper one, 281 above the bottom
// edge; row 1 is 165 above it.
Vec3 GetSlot(const ScreenBounds& screen, int column, int row) {
    return {(column - kMiddleColumn) * kSlotPitch,
            screen.max.y - kFirstRowHeight + row * kSlotPitch, 0};
}

// Only width and height spring up from nothing; the z scale is 1 from start to end.
Motion MakePop(float seconds, float delay) {
    Motion pop;
    pop.SetScale({0, 0, 1}, {1, 1, 1}, Parametric::Spring(200, 1, 10), seconds, delay);
    return pop;
}

AnimationData GetSoundPicture() {
    AnimationData picture = GetAnimResource("sound_button");
    picture.InitFrames(2, 2, 1);
    return picture;
}

FlurryParams GetButtonParams() {
    return GetProgressParams()
        .AddCount("AdShownCount", SaveState::GetInstance()->GetUserData()->menuAdsShown)
        .AddCount("MaxLocation", GameData::GetInstance()->GetMaxSkinUnlocked());
}

FlurryParams GetButtonParamsWithTutorials() {
    const int tutorials = SaveState::GetInstance()->GetUserData()->trickTutorialsCompleted;
    return GetButtonParams().AddCount("TutorialsCompleted", tutorials);
}

// Rounds with a session count of 0 to 9 send a second event, such as SessionRoundStart_0, with the
// same parameters. From 10 on only RoundStart is sent.
void LogRoundStart() {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    const FlurryParams params = GetProgressParams()
                                    .AddCount("SessionRoundCount", user.sessionRoundCount)
                                    .AddParam("ZoneIndex", user.locationIndex);
    LogEvent("RoundStart", params);
    if (user.sessionRoundCount >= kNumberedRounds) return;
    CString<char> name;
    name.Format("SessionRoundStart_%d", user.sessionRoundCount);
    LogEvent(name.GetString(), params);
}

// Each flag is flipped on its own, so settings that differ go on differing: sound on with music
// off becomes sound off with music on.
void ToggleSound() {
    SaveState& save = *SaveState::GetInstance();
    save.EditUserData([](UserData& user) {
        user.soundOn = !user.soundOn;
        user.musicOn = !user.musicOn;
    });
    // Read again after the edit, so that the events carry the new state.
    const bool on = save.GetUserData()->soundOn;
    Sound::PostEvent(on ? SoundEvent::EffectsOn : SoundEvent::EffectsOff);
    Sound::PostEvent(on ? SoundEvent::MusicOn : SoundEvent::MusicOff);
    SaveGameData();
}

}  // namespace

// The card has to be in place before this runs, because the more-games button hangs from its
// top-right corner.
void MainMenu::SetUpCardButtons() {
    m_playButton.Initialize(m_vb, "play_button");
    m_playButton.SetMotion(MakeSwingIn());
    m_locationButton.Initialize(m_vb, "location_button");
    m_locationButton.SetPos(LocationCard::kPos + kLocationButtonOffset, kMiddleRight);
    m_heroButton.Initialize(m_vb, "skater_button");
    m_heroButton.SetPos(LocationCard::kPos + kHeroButtonOffset, kMiddleLeft);
    m_moreGamesButton.Initialize(m_vb, "moregames_button");
    m_moreGamesButton.SetPos(m_card.GetTopRight() + kMoreGamesOffset, kBottomRight);
    m_moreGamesButton.SetMotion(MakePop(0, 0));
    for (Button* button : {&m_playButton, &m_locationButton, &m_heroButton, &m_moreGamesButton}) {
        AddChild(button);
    }

    // These come and go with the challenges and with what is new.
    m_tricksButton.Initialize(m_vb, "tricklist_button", ButtonType::Tricks);
    // Markers are placed from the centres of their buttons, so this has to follow the SetPos()
    // calls above.
    m_locationMarker.Initialize(m_vb, m_locationButton.GetCenter() + kMarkerOffset);
    m_heroMarker.Initialize(m_vb, m_heroButton.GetCenter() + kMarkerOffset);
}

// Needs m_screen, from which the slots are measured. In row 0 the play button covers columns 1 and
// 2 and the video offer takes column 3; row 1 is filled by the four small buttons.
void MainMenu::SetUpBottomRows() {
    m_playButton.SetPos(GetSlot(m_screen, 1, 0) + kPlayButtonOffset, kPlayButtonOrigin);
    m_videoAd.InitMainMenu(m_vb, MakePop(kPopSeconds, 0), GetSlot(m_screen, 3, 0), kCenter);

    m_leaderboardButton.Initialize(m_vb, "leaderboard_button", ButtonType::Leaderboard);
    m_rateButton.Initialize(m_vb, "rate_button", ButtonType::Rate);
    m_likeButton.Initialize(m_vb, "thumbsup_button", ButtonType::Like);
    m_soundButton.Initialize(m_vb, GetSoundPicture(), {}, ButtonType::Sound);
    UpdateSoundButton();

    // The column also sets the delay, so the buttons pop up from left to right, starting at 0,
    // 0.05, 0.1 and 0.15 seconds.
    int column = 0;
    for (Button* button : {&m_leaderboardButton, &m_rateButton, &m_likeButton, &m_soundButton}) {
        button->SetPos(GetSlot(m_screen, column, 1), kCenter);
        button->SetMotion(MakePop(kPopSeconds, column * kPopStagger));
        AddChild(button);
        ++column;
    }
}

// The picture follows soundOn alone, not musicOn. The pressed frame is set as well, so that
// holding the button down does not show the opposite state.
void MainMenu::UpdateSoundButton() {
    const bool on = SaveState::GetInstance()->GetUserData()->soundOn;
    const int frame = on ? kSoundOnFrame : kSoundOffFrame;
    m_soundButton.SetFrame(frame);
    m_soundButton.SetDownFrame(frame);
}

// The message is not looked at; the buttons are asked in turn whether they were released. The
// first that was wins and the rest are not asked in this call. False means that no button had
// anything to report.
bool MainMenu::ProcessMessage(const InputMessage& /*message*/) {
    if (m_playButton.TakeRelease()) {
        Play();
    } else if (m_locationButton.TakeRelease()) {
        m_skinMenu.Open(this);
        LogEvent("Button_SelectLocation", GetButtonParams());
    } else if (m_heroButton.TakeRelease()) {
        m_heroMenu.Open(this);
        LogEvent("Button_SelectHero", GetButtonParams());
    } else if (m_tricksButton.TakeRelease()) {
        m_tricksMenu.Open(this);
        LogEvent("Button_Tricks", GetButtonParamsWithTutorials());
    } else if (m_moreGamesButton.TakeRelease()) {
        OpenMoreGames();
        LogEvent("Button_MoreGames", GetButtonParamsWithTutorials());
    } else if (m_soundButton.TakeRelease()) {
        ToggleSound();
    } else if (m_leaderboardButton.TakeRelease()) {
        ShowLeaderboard();
        LogEvent("Button_Leaderboards", GetButtonParams());
    } else if (m_rateButton.TakeRelease()) {
        // Logs an event of its own, as Play() does, so none is sent here.
        Rate(false);
    } else if (m_likeButton.TakeRelease()) {
        GetAppLayer()->OpenURL(GetGameString(L"Facebook_URL"));
        LogEvent("Button_Like", GetButtonParams());
    } else {
        return false;
    }
    return true;
}

void MainMenu::Play() {
    // The tap is used up all the same: ProcessMessage() returns true, but no round starts and
    // nothing is logged.
    if (m_adShowing) return;
    m_done = true;
    // A screen opened by a second tap in this frame would keep the focus past the round.
    SetFlags(UI_DEFAULT & ~UI_INPUT);
    LogRoundStart();
}

/// Signs in first where that is needed; the connecting panel then waits for it.
void MainMenu::ShowLeaderboard() {
    JexGameCenter& service = *JexGameCenter::GetInstance();
    // Kept from before Authenticate() is called, so that one answer decides both the call and the
    // panel.
    const bool signedIn = service.IsAuthenticated();
    signedIn ? service.ShowLeaderboard() : service.Authenticate();
    m_connecting.Enable(!signedIn);
}
