// A sprite sheet larger than the GL's largest texture (16384 texels a side on the software
// renderer the tests run on) cannot be uploaded: start-up ends with the sprite exit and the
// sheet's path, as for a missing sheet, instead of drawing its figures as white boxes. A sheet
// of exactly the largest size still loads. Each run has its own Xvfb.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "support/case_name.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

constexpr unsigned max_texture_size = 16384;  // GL_MAX_TEXTURE_SIZE of llvmpipe
constexpr int run_timeout_seconds = 60;

// Writes a transparent sheet of the size over the navi sheet, the last one loaded.
void writeNaviSheet(const TempDir& dir, unsigned width, unsigned height) {
    sf::Image sheet;
    sheet.create(width, height, sf::Color::Transparent);
    ASSERT_TRUE(sheet.saveToFile(dir.path() + "/sprites/navi.png"));
}

struct SheetSize {
    const char* name;
    unsigned width;
    unsigned height;
};

class OversizedSheet : public testing::TestWithParam<SheetSize> {};

TEST_P(OversizedSheet, EndsStartUpWithExit20AndItsPath) {
    const SheetSize& c = GetParam();
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    writeNaviSheet(dir, c.width, c.height);
    const RunResult run =
        runGame({"default.quf"}, dir.path(), {display.envEntry()}, run_timeout_seconds);
    EXPECT_EQ(run.status, 20);
    EXPECT_EQ(run.err,
              "\nError: sprites/navi.png texture file not found\n"
              "quillmarsh exited with error code 20\n");
}

INSTANTIATE_TEST_SUITE_P(
    Start, OversizedSheet,
    testing::Values(SheetSize{"one_texel_too_wide", max_texture_size + 1, 1},
                    SheetSize{"one_texel_too_tall", 1, max_texture_size + 1}),
    CaseName());

TEST(LargestSheet, StillLoads) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    writeNaviSheet(dir, max_texture_size, 1);
    auto game_run = std::async(std::launch::async, [&] {
        return runGame({"default.quf"}, dir.path(), {display.envEntry()}, run_timeout_seconds);
    });
    const auto xdotool = [&](const std::vector<std::string>& args) {
        return runProgram("/usr/bin/xdotool", args, dir.path(), {display.envEntry()}, 30).status;
    };
    ASSERT_EQ(xdotool({"search", "--sync", "--name", "Quillmarsh, v-1.0a"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(xdotool({"key", "Escape"}), 0);
    const RunResult run = game_run.get();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

}  // namespace
