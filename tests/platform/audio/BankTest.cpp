/*
 * Writes sound banks with BankWriter and reads them back with ReadBank, first whole, then cut
 * short, lengthened or with one byte damaged. The writer is also held to the reader's rules, so
 * that a bank the game would refuse is never produced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "bank/BankWriter.h"
#include "platform/audio/Bank.h"

using namespace audio;

namespace {

std::optional<Bank> Read(const std::string& file) {
    return ReadBank({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
}

// The offsets in RefusesDamagedFields count on the three sounds here, and ReadsWhatWasWritten on
// their order.
std::string MakeFile() {
    BankWriter writer;
    writer.AddEffect(1, "first");
    writer.AddTune(2);
    writer.AddEffect(3, "third!");
    writer.AddAction({.event = 9, .verb = Verb::Loop, .sound = 2, .volume = 0.5});
    return writer.Serialize();
}

TEST(Bank, ReadsWhatWasWritten) {
    const std::string file = MakeFile();
    const std::optional<Bank> bank = Read(file);
    ASSERT_TRUE(bank);
    ASSERT_EQ(bank->sounds.size(), 3U);
    EXPECT_EQ(bank->sounds[1].kind, SoundKind::Tune);
    EXPECT_EQ(bank->sounds[2].id, 3U);
    EXPECT_EQ(std::string(bank->sounds[2].data.begin(), bank->sounds[2].data.end()), "third!");
    ASSERT_EQ(bank->actions.size(), 1U);
    EXPECT_EQ(bank->actions[0].verb, Verb::Loop);
    EXPECT_EQ(bank->actions[0].volume, 0.5);
}

TEST(Bank, RefusesAFileOfTheWrongLength) {
    const std::string file = MakeFile();
    // Covers each shorter length, from the empty file to one that lacks only its last byte.
    for (size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(Read(file.substr(0, size)));
    EXPECT_FALSE(Read(file + 'x'));
}

TEST(Bank, RefusesDamagedFields) {
    constexpr size_t kFirstSound = sizeof(BankHeader);
    // The actions follow the records of MakeFile's three sounds.
    constexpr size_t kAction = kFirstSound + 3 * sizeof(SoundRecord);
    // The highest byte of a four-byte little-endian field. 0xFF there makes a count or size of at
    // least 0xFF000000, far more than the file holds, and turns the volume of 0.5 into a huge
    // negative number.
    constexpr size_t kTopByte = 3;
    for (const size_t offset :
         {offsetof(BankHeader, magic), offsetof(BankHeader, version),
          offsetof(BankHeader, soundCount) + kTopByte, offsetof(BankHeader, actionCount) + kTopByte,
          kFirstSound + offsetof(SoundRecord, kind),
          kFirstSound + offsetof(SoundRecord, dataSize) + kTopByte,
          kAction + offsetof(Action, verb), kAction + offsetof(Action, target),
          kAction + offsetof(Action, volume) + kTopByte}) {
        // A new file each time, so that just one field is damaged.
        std::string file = MakeFile();
        file[offset] = '\xFF';
        EXPECT_FALSE(Read(file)) << "at " << offset;
    }
}

TEST(BankWriter, RefusesWhatTheGameWould) {
    for (const Action& action : {Action{.target = Target::Music}, Action{.volume = NAN},
                                 Action{.verb = Verb::Mute, .target = Target::Sound}}) {
        BankWriter writer;
        writer.AddAction(action);
        // AddAction takes the action as it is; the check comes with Serialize.
        EXPECT_THROW(writer.Serialize(), std::invalid_argument);
    }
    BankWriter writer;
    writer.AddTune(1);
    // A taken id is refused at once, even though the other sound is a tune, as both kinds share
    // their ids.
    EXPECT_THROW(writer.AddEffect(1, "twin"), std::invalid_argument);
}

}  // namespace
