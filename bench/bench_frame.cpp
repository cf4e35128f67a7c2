// One drawn frame of the default match (Map::draw and Game::drawHUD, then display) in a real
// window under a private Xvfb at 1920 x 1080, against an empty frame (clear and display) in the
// same run.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench_frame.h"
#include "presentation/quad.h"
#include "support/match_runner.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"
#include "world/room.h"

namespace {

// The first frames of a fresh context are far slower (the driver builds its code for the state
// in use); they are drawn before anything is timed.
constexpr int warm_up_frames = 30;

// The window, its display and the match, made once for both frame benchmarks: this SFML keeps
// its first display connection for the life of the process.
struct FrameScene {
    XvfbDisplay display{1920, 1080};
    TempDir dir;
    std::unique_ptr<MatchRunner> match;

    FrameScene() {
        setenv("DISPLAY", display.display().c_str(), 1);
        dir.copyGameDir();
        match = std::make_unique<MatchRunner>(dir.path(), std::vector<std::string>{"default.quf"});
        Game& g = match->game();
        g.initWindowAndAudio();
        g.loadTextures();
        g.status.state = GameState::playing;
        for (int tick = 0; tick < 600; ++tick) match->tick();  // a match under way
        for (int frame = 0; frame < warm_up_frames; ++frame) {
            g.map.draw();
            g.drawHUD();
            g.window->display();
        }
    }
};

FrameScene* the_scene = nullptr;

FrameScene& scene() {
    if (the_scene == nullptr) the_scene = new FrameScene;
    return *the_scene;
}

void BM_DrawnFrame(benchmark::State& state) {
    Game& g = scene().match->game();
    for (auto _ : state) {
        g.map.draw();
        g.drawHUD();
        g.window->display();
    }
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EmptyFrame(benchmark::State& state) {
    Game& g = scene().match->game();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        g.window->display();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The least that any frame covering the window costs: a single floor-tile quad stretched over
// the whole view, in the drawing state the match leaves (depth and alpha test, texture,
// blending), then display. The drawn frame fills the window with the map and the side panels,
// so it cannot be faster than this on the same renderer.
void BM_WindowCoveredOnce(benchmark::State& state) {
    Game& g = scene().match->game();
    const View& view = g.view;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        drawSprite(TextureId::basic_room, TileCode::floor, view.left, view.bottom,
                   view.right - view.left, view.top - view.bottom, 60005);
        g.window->display();
    }
}
BENCHMARK(BM_WindowCoveredOnce)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

void endFrameScene() {
    if (the_scene == nullptr) {
        return;
    }
    std::fflush(nullptr);
    the_scene->display.~XvfbDisplay();  // stops the X server; nothing runs after it
    std::_Exit(0);
}
