/*
 * Compiles a small event table into sound files and reads the banks back. One good table, kTable,
 * is the base of all the tests: the first checks what it turns into, the second adds a wrong line
 * to it, and the third adds a sound that does not fit it. As the base itself compiles, a refusal
 * can be put down to the addition.
 */
#include <gtest/gtest.h>

#include "bank/EventTable.h"
#include "services/sound/SoundIds.h"
#include "support/Bytes.h"

using namespace audio;

namespace {

const std::vector<RenderedSound> kSounds = {{"pop", SoundKind::Effect, "pop data"},
                                            {"song", SoundKind::Tune, "song data"}};

const std::string kTable =
    "# A comment\n"
    "Button          play  pop   0.5  # and another\n"
    "\n"
    "StartMenuMusic  loop  song\n"
    "StopMenuMusic   stop  song  300\n"
    "MusicOff        mute  music\n";

TEST(EventTable, BecomesTwoBanksAndAStreamForEachTune) {
    const auto files = CompileEventTable(kTable, kSounds);
    // Two banks and the stream of "song"; "pop" is an effect and gets no file of its own.
    ASSERT_EQ(files.size(), 3u);
    const Bank init = ReadBank(AsBytes(files.at("1355168291.bnk"))).value();
    const Bank main = ReadBank(AsBytes(files.at("4056684167.bnk"))).value();

    ASSERT_EQ(init.actions.size(), 1u);
    EXPECT_EQ(SoundEvent{init.actions[0].event}, SoundEvent::MusicOff);
    EXPECT_EQ(init.actions[0].verb, Verb::Mute);
    EXPECT_EQ(init.actions[0].target, Target::Music);

    ASSERT_EQ(main.actions.size(), 3u);
    EXPECT_EQ(main.actions[0].sound, main.sounds.at(0).id);
    EXPECT_EQ(main.actions[0].volume, 0.5f);
    // The line of StartMenuMusic gives no volume, so it plays at full volume.
    EXPECT_EQ(main.actions[1].volume, 1);
    EXPECT_EQ(main.actions[2].fadeMs, 300);
    EXPECT_EQ(files.at(std::to_string(main.actions[1].sound) + ".wem"), "song data");
}

TEST(EventTable, AWrongLineIsRefusedByItsNumber) {
    for (const char* line :
         {"Kash play pop", "Cash sing pop", "Cash play bang", "Cash play", "Cash play pop 1 2",
          "Cash play pop 0.5x", "Cash play pop 1.5", "Cash play music", "Cash mute pop",
          "Cash pause pop 10", "Cash stop pop 70000"}) {
        try {
            CompileEventTable(kTable + line, kSounds);
            ADD_FAILURE() << line;
        } catch (const std::invalid_argument& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("line 7: ")) << error.what();
        }
    }
}

TEST(EventTable, EverySoundIsPlayedAndHasANameOfItsOwn) {
    // One name is never used in the table, one is taken already, and one is the word by which the
    // table means all music.
    for (const char* name : {"unused", "pop", "music"}) {
        std::vector<RenderedSound> sounds = kSounds;
        sounds.push_back({name, SoundKind::Effect, "data"});
        EXPECT_THROW(CompileEventTable(kTable, sounds), std::invalid_argument) << name;
    }
}

}  // namespace
