// The parts of opening the window that need no display: choosing the video mode from a list of
// modes, the window configuration print, and the score panel's metrics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "presentation/window.h"
#include "support/case_name.h"
#include "support/in_process_game.h"

namespace {

// One row of the video-mode table: the debug level and requested size go into a Configuration,
// modes is the list handed to chooseVideoMode, printed is the exact standard output expected, and
// the chosen fields are what the configuration must hold afterwards.
struct ModeCase {
    const char* name;
    int32_t debug_level;
    unsigned width;            // requested
    unsigned height;
    unsigned bits;
    std::vector<sf::VideoMode> modes;
    const char* printed;
    unsigned chosen_width;     // the configuration afterwards
    unsigned chosen_height;
    unsigned chosen_bits;
};

// One size in two depths plus a second size, so a request matches only when width, height and bits
// all agree; 1280 by 720 at 24 bits counts as missing here.
const std::vector<sf::VideoMode> two_sizes = {{1920, 1080, 32}, {1920, 1080, 24}, {1280, 720, 32}};

class VideoMode : public testing::TestWithParam<ModeCase> {};

// Taken together, the cases fix these rules. Level 11 or more lists every mode from index 0. Any
// level of 1 or more warns about a missing mode and, when the list is not empty, copies the first
// mode's size and depth into the configuration. Level 0 or below prints nothing and changes
// nothing.
TEST_P(VideoMode, IsFoundOrSubstitutedWithTheFirstModeAboveLevelZero) {
    const ModeCase& c = GetParam();
    Configuration config;
    config.debug_level = c.debug_level;
    config.screen_width = static_cast<uint16_t>(c.width);
    config.screen_height = static_cast<uint16_t>(c.height);
    config.bits_per_pixel = static_cast<uint8_t>(c.bits);
    // Output is captured across chooseVideoMode only, so the expected text is exactly what that
    // one call prints.
    testing::internal::CaptureStdout();
    chooseVideoMode(config, c.modes);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(config.screen_width, c.chosen_width);
    EXPECT_EQ(config.screen_height, c.chosen_height);
    EXPECT_EQ(config.bits_per_pixel, c.chosen_bits);
}

INSTANTIATE_TEST_SUITE_P(
    Window, VideoMode,
    testing::Values(
        ModeCase{"offered_mode_prints_nothing_at_level_0", 0, 1920, 1080, 32, two_sizes, "", 1920,
                 1080, 32},
        ModeCase{"offered_mode_prints_nothing_at_level_10", 10, 1280, 720, 32, two_sizes, "",
                 1280, 720, 32},
        ModeCase{"level_11_lists_every_mode_from_index_0_without_a_warning", 11, 1920, 1080, 32,
                 two_sizes,
                 "\nAvailable video modes:\n"
                 "\tMode #0: [1920,1080] - 32bpp\n"
                 "\tMode #1: [1920,1080] - 24bpp\n"
                 "\tMode #2: [1280,720] - 32bpp\n",
                 1920, 1080, 32},
        ModeCase{"missing_size_at_level_1_takes_the_first_mode", 1, 1000, 700, 32, two_sizes,
                 "Warning: specified [1000, 700] resolution not available\n"
                 "Substituting with [1920, 1080]\n",
                 1920, 1080, 32},
        ModeCase{"missing_size_at_level_0_goes_to_the_window_unchanged", 0, 1000, 700, 32,
                 two_sizes, "", 1000, 700, 32},
        ModeCase{"negative_level_neither_warns_nor_substitutes", -1, 1000, 700, 32, two_sizes, "",
                 1000, 700, 32},
        ModeCase{"a_size_in_another_depth_counts_as_missing", 1, 1280, 720, 24, two_sizes,
                 "Warning: specified [1280, 720] resolution not available\n"
                 "Substituting with [1920, 1080]\n",
                 1920, 1080, 32},
        ModeCase{"the_substitute_takes_the_first_modes_depth_too", 1, 800, 600, 16,
                 {{1280, 720, 24}, {1280, 720, 32}},
                 "Warning: specified [800, 600] resolution not available\n"
                 "Substituting with [1280, 720]\n",
                 1280, 720, 24},
        ModeCase{"level_11_lists_the_modes_then_warns", 11, 1000, 700, 32, {{1280, 720, 32}},
                 "\nAvailable video modes:\n"
                 "\tMode #0: [1280,720] - 32bpp\n"
                 "Warning: specified [1000, 700] resolution not available\n"
                 "Substituting with [1280, 720]\n",
                 1280, 720, 32},
        ModeCase{"no_mode_at_all_warns_and_keeps_the_requested_size", 1, 1000, 700, 32, {},
                 "Warning: specified [1000, 700] resolution not available\n", 1000, 700, 32},
        ModeCase{"no_mode_at_all_at_level_11_prints_an_empty_list", 11, 1000, 700, 32, {},
                 "\nAvailable video modes:\n"
                 "Warning: specified [1000, 700] resolution not available\n",
                 1000, 700, 32}),
    CaseName());

// Level 4 is the lowest level that prints. The settings are set by hand here, so the depth,
// stencil, anti-aliasing and version lines come straight from them, the last two numbers giving
// the version 4.5.
TEST(GameObject, TheWindowConfigurationPrintsTheObtainedSettingsAboveLevelThree) {
    InProcessGame made({"-D", "4", "team.quf"});
    Game& g = *made;
    g.context_settings = sf::ContextSettings(24, 8, 4, 4, 5);
    testing::internal::CaptureStdout();
    printWindowConfiguration(g);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nQuillmarsh, v-1.0a Window configuration: \n"
              "\tDepth bits: 24\n"
              "\tStencil bits: 8\n"
              "\tAnti-Aliasing level: 4\n"
              "\tOpenGL v4.5\n\n");
}

// Level 3 prints nothing, which fixes the boundary as strictly above three.
TEST(GameObject, TheWindowConfigurationPrintsNothingAtLevelThree) {
    InProcessGame made({"-D", "3", "team.quf"});
    Game& g = *made;
    testing::internal::CaptureStdout();
    printWindowConfiguration(g);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// map_width is the input; the four floats are the panel values expected for that many rooms
// across.
struct MetricsCase {
    uint16_t map_width;
    float icon_width;
    float icon_height;
    float glyph_width;
    float glyph_height;
};

class PanelMetrics : public testing::TestWithParam<MetricsCase> {};

// Per room the factors are 70/3, 30, 20 and 88/3. One room gives 23.333334 and 29.333334, three
// rooms give exactly 70, 90, 60 and 88, and zero rooms gives zero everywhere. EXPECT_EQ on floats
// means each value must be bit-exact.
TEST_P(PanelMetrics, AreTheMapWidthTimesTheFactorsRoundedOnceToSinglePrecision) {
    const MetricsCase& c = GetParam();
    InProcessGame made({"-D", "0", "team.quf"});
    Game& g = *made;
    setPanelMetrics(g, c.map_width);
    EXPECT_EQ(g.icon_width, c.icon_width);
    EXPECT_EQ(g.icon_height, c.icon_height);
    EXPECT_EQ(g.glyph_width, c.glyph_width);
    EXPECT_EQ(g.glyph_height, c.glyph_height);
}

INSTANTIATE_TEST_SUITE_P(Window, PanelMetrics,
                         testing::Values(MetricsCase{1, 23.333334f, 30.0f, 20.0f, 29.333334f},
                                         MetricsCase{3, 70.0f, 90.0f, 60.0f, 88.0f},
                                         MetricsCase{0, 0.0f, 0.0f, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<MetricsCase>& row) {
                             // Names each instance after its map width, e.g. 3_rooms_wide, so
                             // widths must stay unique across rows.
                             return std::to_string(row.param.map_width) + "_rooms_wide";
                         });

}  // namespace
