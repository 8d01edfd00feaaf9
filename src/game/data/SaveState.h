#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/Singleton.h"
#include "game/data/CipherData.h"
#include "game/data/Records.h"

namespace QLX {
class IIOStream;
}

enum TimerType : int { TIMER_TOTAL, TIMER_MENU, TIMER_PLAY };

/// The player's record while the game runs. It belongs to the GL thread; `SaveGameData` makes a
/// change outlast the process.
class SaveState : public QLX::Singleton<SaveState> {
public:
    /// How many challenges a location can have.
    static constexpr int kMaxChallenges = 8;
    /// Locations and heroes with a higher index are taken for damage in the data.
    static constexpr int kMaxIndex = 1023;

    /// The header of one block of the save file.
    struct DataBlock {
        enum class Type : uint32_t { Format, User, Stats, Challenges, Heroes, Timers, Locations };

        Type type = Type::Format;
        uint32_t version = 0;
        uint32_t elementSize = 0;
        uint32_t count = 0;
        std::array<uint8_t, 16> reserved{};
    };

    /// What `Serialize` or `Deserialize` got through.
    struct Transfer {
        int bytes = 0;
        bool whole = true;
    };

    SaveState();

    void Initialize() { Reset(); }
    /// Makes this a new player's record. The round's record stays as it is.
    void Reset();

    /// A getter returns a scratch copy, which the next call for the same record refills.
    const UserData* GetUserData() const { return m_user.Get(); }
    const StatData* GetStatData() const { return m_stats.Get(); }
    const RoundData* GetRoundData() const { return m_round.Get(); }
    void SetUserData(const UserData& user) { m_user.Set(user); }
    void SetStatData(const StatData& stats) { m_stats.Set(stats); }
    void SetRoundData(const RoundData& round) { m_round.Set(round); }

    /// Copy, change and store in one: `EditUserData([](UserData& user) { user.cash += 250; })`.
    void EditUserData(auto change) { m_user.Edit(change); }
    void EditStatData(auto change) { m_stats.Edit(change); }
    void EditRoundData(auto change) { m_round.Edit(change); }

    /// Any index may be asked about; one outside the limits above is never unlocked or marked.
    bool IsLocationUnlocked(int location) const;
    bool IsHeroUnlocked(int hero) const;
    void UnlockLocation(int location);
    void UnlockHero(int hero);

    bool IsChallengeComplete(int location, int challenge) const;
    bool IsChallengeRewarded(int location, int challenge) const;
    void ChallengeComplete(int location, int challenge);
    void ChallengeRewarded(int location, int challenge);
    /// A location without challenges is never complete.
    bool IsLocationComplete(int location) const;

    void SetTimer(TimerType timer, double seconds);
    void AddTime(TimerType timer, double seconds);
    double GetTime(TimerType timer) const;
    /// What the play timer will read in `seconds`, as `UserData` stores such a time.
    uint32_t GetPlayTimeIn(double seconds) const;

    /// Not whole when the stream refused some of the bytes.
    Transfer Serialize(QLX::IIOStream& stream) const;
    /// Takes any bytes. Not whole when the stream is of another format, is cut short, lacks one of
    /// the blocks or goes on with a block that is not known.
    Transfer Deserialize(QLX::IIOStream& stream);

    /// Both return the number of bytes moved.
    static int WriteDataHeader(QLX::IIOStream& stream, const DataBlock& block);
    static int ReadDataHeader(QLX::IIOStream& stream, DataBlock& block);

private:
    class Reader;

    enum class ChallengeFlag : uint8_t { Open, Complete, Rewarded };
    /// The flags of one location's challenges.
    using Challenge = std::array<ChallengeFlag, kMaxChallenges>;
    /// Each is above 0 when unlocked.
    using Location = int32_t;
    using Hero = int32_t;

    ChallengeFlag GetChallengeFlag(int location, int challenge) const;
    void SetChallengeFlag(int location, int challenge, ChallengeFlag flag);
    void ClearProgress();
    void UnlockFreeContent();

    CipherData<UserData> m_user;
    CipherData<StatData> m_stats;
    CipherData<RoundData> m_round;
    QLX::Array<Location> m_locations;
    QLX::Array<Hero> m_heroes;
    QLX::Array<Challenge> m_challenges;
    QLX::Array<double> m_timers;
};
