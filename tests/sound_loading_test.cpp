// Start-up with a sound file missing or unreadable: the built program in a copy of the game's
// working directory ends with exit status 10, naming the path as the sound list holds it, before
// any window opens (no display is given).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/run_program.h"
#include "support/start_up_output.h"
#include "support/temp_dir.h"

namespace {

std::string audioError(const std::string& path) {
    return "\nError: audio problem in " + path + "\nquillmarsh exited with error code 10\n";
}

struct BadSound {
    const char* name;
    const char* path;     // as the sound list names it, relative to the working directory
    const char* content;  // written in place of the file; nullptr removes it
};

class BrokenSound : public testing::TestWithParam<BadSound> {};

TEST_P(BrokenSound, EndsStartUpWithExitTenAndItsPath) {
    const BadSound& c = GetParam();
    TempDir dir;
    dir.copyGameDir();
    if (c.content == nullptr) {
        dir.remove(c.path);
    } else {
        dir.write(c.path, c.content);
    }
    const RunResult run = runGame({"default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.err, audioError(c.path));
    EXPECT_EQ(run.out.find("Loading Sound buffers..."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Start, BrokenSound,
    testing::Values(BadSound{"missing_hurt_cry", "audio/linkHurt1.ogg", nullptr},
                    BadSound{"hurt_cry_that_is_text", "audio/linkHurt1.ogg", "not a sound\n"},
                    BadSound{"missing_first_slot", "audio/arrowHit.ogg", nullptr},
                    BadSound{"missing_last_slot", "audio/hammerHit.wav", nullptr},
                    BadSound{"missing_file_of_two_slots", "audio/shootFire.wav", nullptr},
                    BadSound{"empty_wave_file", "audio/switch.wav", ""},
                    BadSound{"wave_file_cut_short", "audio/enemyHit.wav", "RIFFxxxxWAVEfmt "}),
    CaseName());

TEST(SoundLoading, AnnouncesItselfAboveLevelThreeBeforeTheFirstFailure) {
    TempDir dir;
    dir.copyGameDir();
    dir.remove("audio/arrowHit.ogg");
    const RunResult run = runGame({"-D", "4", "default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    EXPECT_PRED2(endsWith, run.out, "Loading Sound buffers...\n");
    EXPECT_EQ(run.err, audioError("audio/arrowHit.ogg"));
}

TEST(SoundLoading, IsSilentAtLevelThree) {
    TempDir dir;
    dir.copyGameDir();
    dir.remove("audio/throw.wav");
    const RunResult run = runGame({"-D", "3", "default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.out.find("Loading Sound buffers..."), std::string::npos);
    EXPECT_EQ(run.err, audioError("audio/throw.wav"));
}

TEST(SoundLoading, StopsAtTheFirstSlotThatFails) {
    TempDir dir;
    dir.copyGameDir();
    dir.remove("audio/getRupee.ogg");    // slot 2
    dir.remove("audio/splosion.wav");    // slot 20
    const RunResult run = runGame({"default.quf"}, dir.path());
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.err, audioError("audio/getRupee.ogg"));
}

}  // namespace
