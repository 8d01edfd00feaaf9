/*
 * Compiles a text table of sound events into two banks and the tunes' streams, held in memory as
 * file contents by file name. The sounds get their ids first, from their order in the list. The
 * table is then parsed line by line into actions that refer to those ids, and each action goes to
 * one of the two banks. A last pass over the sounds makes sure that something starts each of them
 * and adds its data. Wrong input ends in an exception, so no partial result comes back.
 */
#include "bank/EventTable.h"

#include <charconv>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bank/BankWriter.h"
#include "services/sound/SoundIds.h"

using namespace audio;

namespace {

template <typename Value>
using Names = std::map<std::string, Value>;

// What the third word of a line can name: one sound with its id, or a whole group, for which the
// id stays 0.
struct Subject {
    Target target = Target::Sound;
    SoundId sound = 0;
};

template <typename Value>
Value Find(const Names<Value>& names, const std::string& name, const std::string& kind) {
    const auto found = names.find(name);
    if (found == names.end()) throw std::invalid_argument("unknown " + kind + " '" + name + "'");
    return found->second;
}

EventId ParseEvent(const std::string& name) {
    Names<SoundEvent> events;
    for (const NamedSoundEvent& named : kSoundEvents) events[named.name] = named.event;
    // The bank stores the enumerator's own number, so a change to the values of `SoundEvent` means
    // compiling the banks again.
    return static_cast<EventId>(Find(events, name, "event"));
}

Verb ParseVerb(const std::string& name) {
    const Names<Verb> verbs = {{"play", Verb::Play},     {"loop", Verb::Loop},
                               {"stop", Verb::Stop},     {"pause", Verb::Pause},
                               {"resume", Verb::Resume}, {"mute", Verb::Mute},
                               {"unmute", Verb::Unmute}};
    return Find(verbs, name, "verb");
}

template <typename Number>
Number ParseNumber(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // `from_chars` stops at the first character that doesn't fit, so "12x" is caught by `stop !=
    // end`. A number out of range, such as 70000 for a `uint16_t`, is caught by the error code.
    if (error != std::errc() || stop != end) throw std::invalid_argument("bad number " + word);
    return number;
}

bool StartsSound(const Action& action) {
    return action.verb == Verb::Play || action.verb == Verb::Loop;
}

Action ParseAction(const std::vector<std::string>& words, const Names<Subject>& subjects) {
    if (words.size() < 3 || words.size() > 4) {
        throw std::invalid_argument("expected an event, a verb, a sound and at most a number");
    }
    Action action{.event = ParseEvent(words[0]), .verb = ParseVerb(words[1])};
    const Subject subject = Find(subjects, words[2], "sound");
    action.target = subject.target;
    action.sound = subject.sound;

    // The verb decides what the number means: "play" and "loop" take a volume, "stop" takes a fade
    // in milliseconds.
    if (words.size() == 4) {
        if (StartsSound(action)) {
            action.volume = ParseNumber<float>(words[3]);
        } else if (action.verb == Verb::Stop) {
            action.fadeMs = ParseNumber<uint16_t>(words[3]);
        } else {
            throw std::invalid_argument(words[1] + " takes no number");
        }
    }
    // Words that are right one by one can still make a wrong whole, so this check waits until the
    // action is filled in.
    if (!IsValidAction(action)) throw std::invalid_argument("impossible action");
    return action;
}

std::vector<Action> ParseTable(const std::string& table, const Names<Subject>& subjects) {
    std::vector<Action> actions;
    std::istringstream lines(table);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', `find` gives `npos` and the whole line is kept. A blank or comment line
        // yields no words and no action but still counts, so the number in an error matches the
        // line in the table.
        std::istringstream text(line.substr(0, line.find('#')));
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        try {
            if (!words.empty()) actions.push_back(ParseAction(words, subjects));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return actions;
}

Names<Subject> NameSubjects(const std::vector<RenderedSound>& sounds) {
    Names<Subject> subjects = {{"effects", {Target::Effects}},
                               {"music", {Target::Music}},
                               {"everything", {Target::Everything}}};
    // Ids start at 1 and follow the order of the list, which leaves 0 to the groups.
    SoundId id = 0;
    for (const RenderedSound& sound : sounds) {
        // `insert` never overwrites, so this refuses a second sound of the same name and also a
        // sound called "music", "effects" or "everything".
        if (subjects.insert({sound.name, {Target::Sound, ++id}}).second) continue;
        throw std::invalid_argument("the name '" + sound.name + "' is taken");
    }
    return subjects;
}

std::string FileNameOf(SoundBank bank) {
    return BankWriter::BankFileName(static_cast<BankId>(bank));
}

}  // namespace

std::map<std::string, std::string> CompileEventTable(const std::string& table,
                                                     const std::vector<RenderedSound>& sounds) {
    const Names<Subject> subjects = NameSubjects(sounds);
    BankWriter initBank;
    BankWriter mainBank;
    std::set<SoundId> played;
    for (const Action& action : ParseTable(table, subjects)) {
        (action.target == Target::Sound ? mainBank : initBank).AddAction(action);
        // An action on a group puts in 0, which is no sound's id, so it can't make a sound count
        // as played.
        if (StartsSound(action)) played.insert(action.sound);
    }

    std::map<std::string, std::string> files;
    for (const RenderedSound& sound : sounds) {
        const SoundId id = subjects.at(sound.name).sound;
        if (!played.contains(id)) throw std::invalid_argument("nothing plays '" + sound.name + "'");
        if (sound.kind == SoundKind::Tune) {
            mainBank.AddTune(id);
            files[BankWriter::TuneFileName(id)] = sound.file;
        } else {
            mainBank.AddEffect(id, sound.file);
        }
    }
    // Serialized last, since the loop above is still adding sounds to the main bank.
    files[FileNameOf(SoundBank::Init)] = initBank.Serialize();
    files[FileNameOf(SoundBank::Main)] = mainBank.Serialize();
    return files;
}
