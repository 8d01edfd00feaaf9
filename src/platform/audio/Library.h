#pragma once

#include <vector>

#include "platform/audio/Clip.h"

namespace audio {

/// The loaded banks.
class Library {
public:
    /// Without `withMedia` only the actions are kept, since no sound can be played, but the media
    /// is still looked for.
    Status Load(BankId id, bool withMedia);
    Status Unload(BankId id);
    /// Empty when the bank is not loaded.
    std::span<const Clip> ClipsOf(BankId id) const;

    bool HasEvent(EventId event) const;
    const Clip* FindClip(SoundId sound) const;

    template <typename Visitor>
    void ForEachAction(EventId event, Visitor visit) const {
        for (const Entry& bank : m_banks) {
            for (const Action& action : bank.actions) {
                if (action.event == event) visit(action);
            }
        }
    }

private:
    struct Entry {
        BankId id = 0;
        std::vector<Action> actions;
        std::vector<Clip> clips;
    };

    const Entry* Find(BankId id) const;

    std::vector<Entry> m_banks;
};

}  // namespace audio
