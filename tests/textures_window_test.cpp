// Loading the sprite sheets with a real OpenGL context under a private Xvfb: the loading
// messages of a high debug level, a missing sheet ending start-up with exit 20, and the slots
// and texture state that loading leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "presentation/frame_tables.h"
#include "scripts/assets.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

// The tests wait until a window with this exact title is mapped before they send keys.
const char* const window_title = "Quillmarsh, v-1.0a";

// runGame blocks until the game exits, so it runs on another thread while this thread waits for
// the window and presses Escape to end the game. The loading messages must then appear with no
// newline between them.
TEST(TextureLoading, AtDebugLevelFourTheLoadingMessagesShareOneLine) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    auto game_run = std::async(std::launch::async, [&] {
        return runGame({"-D", "4", "default.quf"}, dir.path(), {display.envEntry()}, 60);
    });
    ASSERT_TRUE(display.waitForMappedWindow(window_title));  // keys before that are lost
    EXPECT_TRUE(display.pressKeys({"Escape"}));
    const RunResult result = game_run.get();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\nLoading sound buffers...Loading texture data...done.\n"),
              std::string::npos)
        << result.out;
}

// The game stops during start-up, before any window is waited for, and must print exactly this
// message and exit with 20.
TEST(TextureLoading, AMissingFontSheetEndsStartUpWithExit20) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    dir.remove("sprites/fonts.png");
    const RunResult result = runGame({"default.quf"}, dir.path(), {display.envEntry()}, 60);
    EXPECT_EQ(result.status, 20);
    EXPECT_EQ(result.err,
              "\nError: sprites/fonts.png texture file not found\n"
              "quillmarsh exited with error code 20\n");
}

// The file exists but does not decode as an image, and the game reports it with the same "not
// found" message as a missing sheet.
TEST(TextureLoading, AnUndecodableSheetCountsAsNotFound) {
    XvfbDisplay display(1920, 1080);
    ASSERT_TRUE(display.ok());
    TempDir dir;
    dir.copyGameDir();
    dir.write("sprites/rupee.png", "not a picture\n");
    const RunResult result = runGame({"default.quf"}, dir.path(), {display.envEntry()}, 60);
    EXPECT_EQ(result.status, 20);
    EXPECT_EQ(result.err,
              "\nError: sprites/rupee.png texture file not found\n"
              "quillmarsh exited with error code 20\n");
}

// In-process loading needs a context of its own: it runs in a child process (a death test
// that must exit with 0), which makes a window on a private display, loads the prepared game
// folder's sheets and reports every failed check on standard error. The window library keeps
// its display connection for the life of a process, so no other test shares it.
struct Report {
    // Holds one line per failed check; an empty string means every check passed.
    std::string failures;
    void expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
};

using Checks = void (*)(const std::string& output, Report& report);

// Runs in the death-test child. std::_Exit ends it without running static destructors or atexit
// handlers. The exit code is 0 only when no check failed, and the failures go to stderr, where the
// test output shows them.
[[noreturn]] void loadAndCheck(const std::string& display, Checks checks) {
    setenv("DISPLAY", display.c_str(), 1);
    // Made only now: constructing a window object without a display ends the process.
    sf::Window window(sf::VideoMode(64, 64), "textures");
    Report report;
    report.expect(window.setActive(true), "no current context");
    report.expect(chdir(gameDir().c_str()) == 0, "no game folder");
    // The argument strings are static char arrays because argv needs mutable strings that outlive
    // the Game object. The count 4 matches the four entries before the terminating null.
    static char program[] = "quillmarsh";
    static char debug[] = "-D";
    static char level[] = "4";
    static char team_file[] = "default.quf";
    static char* argv[] = {program, debug, level, team_file, nullptr};
    Game object(4, argv);
    // The checks and getFrameCoords reach the object through this global. The object stays alive
    // because the function never returns before _Exit.
    game = &object;
    // The capture collects what loadTextures prints, so the checks can compare it exactly.
    testing::internal::CaptureStdout();
    game->loadTextures();
    const std::string output = testing::internal::GetCapturedStdout();
    checks(output, report);
    std::fputs(report.failures.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(report.failures.empty() ? 0 : 1);
}

// The empty stderr pattern matches any text, so only the exit code decides the result. A nonzero
// exit means at least one check failed.
void expectLoadedTextures(Checks checks) {
    XvfbDisplay display(640, 480);
    ASSERT_TRUE(display.ok());
    EXPECT_EXIT(loadAndCheck(display.display(), checks), ::testing::ExitedWithCode(0), "");
}

std::string slotName(uint8_t slot) { return sprite_files[slot]; }

TEST(LoadedTextures, PrintsItsThreeMessagesAndFillsEverySlot) {
    expectLoadedTextures([](const std::string& output, Report& report) {
        report.expect(output == "Loading sound buffers...Loading texture data...done.\n",
                      "output was: " + output);
        std::set<uint32_t> names;
        for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
            sf::Image sheet;
            // The relative path resolves because loadAndCheck has already changed into the game
            // folder.
            report.expect(sheet.loadFromFile(sprite_files[slot]), "cannot read " + slotName(slot));
            const TextureSlot& texture = game->textures[slot];
            report.expect(texture.width == sheet.getSize().x, "width of " + slotName(slot));
            report.expect(texture.height == sheet.getSize().y, "height of " + slotName(slot));
            report.expect(texture.frames == slot_frame_tables[slot], "table of " + slotName(slot));
            report.expect(texture.gl_texture != 0, "no texture name for " + slotName(slot));
            names.insert(texture.gl_texture);
        }
        // A set of the names is as large as the slot count only if no two slots share a GL texture
        // name.
        report.expect(names.size() == TextureId::count, "texture names are not distinct");
    });
}

TEST(LoadedTextures, UploadsNearestClampedTexturesAndLeavesTheLastSheetBound) {
    expectLoadedTextures([](const std::string&, Report& report) {
        GLint bound = 0;
        // This is read before the loop below rebinds each sheet. By then loading has left the navi
        // sheet, its last slot, bound.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        report.expect(static_cast<uint32_t>(bound) == game->textures[TextureId::navi].gl_texture,
                      "the navi sheet is not left bound");
        for (uint8_t slot = 0; slot < TextureId::count; ++slot) {
            glBindTexture(GL_TEXTURE_2D, game->textures[slot].gl_texture);
            const auto parameter = [](GLenum name) {
                GLint value = 0;
                glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
                return value;
            };
            report.expect(parameter(GL_TEXTURE_MIN_FILTER) == GL_NEAREST,
                          "min filter " + slotName(slot));
            report.expect(parameter(GL_TEXTURE_MAG_FILTER) == GL_NEAREST,
                          "mag filter " + slotName(slot));
            report.expect(parameter(GL_TEXTURE_WRAP_S) == GL_CLAMP, "wrap s " + slotName(slot));
            report.expect(parameter(GL_TEXTURE_WRAP_T) == GL_CLAMP, "wrap t " + slotName(slot));
            GLint width = 0, height = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            report.expect(static_cast<uint32_t>(width) == game->textures[slot].width &&
                              static_cast<uint32_t>(height) == game->textures[slot].height,
                          "uploaded size of " + slotName(slot));
        }
        GLint mode = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        // GL_MODULATE multiplies each texel by the current colour.
        report.expect(mode == GL_MODULATE, "texture environment is not modulate");
    });
}

// The texture holds the image's top row first: texel row y of the upload is image row y, so
// t = y / H addresses it without a flip.
TEST(LoadedTextures, TextureRowsRunTopRowFirst) {
    // Reads the whole rupee texture back from GL and compares one texel with the image pixel at
    // the same x and y. For rupee frame 0 the texel is (23 + 58) / 2 = 40 across and 32 + 10 = 42
    // down. The opacity check keeps two transparent pixels from passing as a match.
    expectLoadedTextures([](const std::string&, Report& report) {
        sf::Image sheet;
        report.expect(sheet.loadFromFile(sprite_files[TextureId::rupee]), "cannot read rupee");
        const TextureSlot& texture = game->textures[TextureId::rupee];
        std::vector<uint8_t> pixels(static_cast<size_t>(texture.width) * texture.height * 4);
        glBindTexture(GL_TEXTURE_2D, texture.gl_texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        const FrameRect& r = rupee_frames[0];
        const unsigned x = (r.x0 + r.x1) / 2, y = r.y0 + 10;
        const sf::Color expected = sheet.getPixel(x, y);
        // Each texel is four bytes of RGBA, laid out row by row across the sheet's full width.
        const size_t at = (static_cast<size_t>(y) * texture.width + x) * 4;
        report.expect(pixels[at] == expected.r && pixels[at + 1] == expected.g &&
                          pixels[at + 2] == expected.b && pixels[at + 3] == expected.a,
                      "texel differs from image row");
        report.expect(expected.a == 255, "the sampled texel should be inside the gem");
    });
}

}  // namespace
