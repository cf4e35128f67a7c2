// The score panel, call by call: the team blocks, "Time" and the clock, the mini-map, the side
// panels with blending, the prompts, and the camera saved and put back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/gl_recorder.h"
#include "support/test_game.h"

namespace {

// The OpenGL texture name of a slot in the test game.
double sheet(uint8_t slot) { return fake_texture_base + slot; }

// A quad as drawn, with the texture bound when it was drawn and the index of its first call.
struct Drawn {
    double texture;
    RecordedQuad quad;
    size_t call;
};

// Replays the recorded calls while tracking the last bound texture and the last texture
// coordinate; each glVertex3f takes that coordinate. Every four vertices close a quad, so one
// glBegin batch of eight vertices yields two quads. call is the index of the quad's first
// glTexCoord2d.
std::vector<Drawn> drawnQuads() {
    std::vector<Drawn> drawn;
    // -1 means no texture was bound before the quad.
    double bound = -1;
    double s = 0, t = 0;
    RecordedQuad current;
    size_t first = 0;
    const std::vector<GlCall>& calls = glCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        const GlCall& call = calls[i];
        if (call.name == "glBindTexture") {
            // The second argument of glBindTexture is the texture name.
            bound = call.args[1];
        } else if (call.name == "glBegin") {
            // A glBegin drops any unfinished quad.
            current.clear();
        } else if (call.name == "glTexCoord2d") {
            s = call.args[0];
            t = call.args[1];
            if (current.empty()) first = i;
        } else if (call.name == "glVertex3f") {
            current.push_back({call.args[0], call.args[1], call.args[2], s, t});
            if (current.size() == 4) {
                drawn.push_back({bound, current, first});
                current.clear();
            }
        }
    }
    return drawn;
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-3; }

// The upright quad of a sheet whose top-left corner is (x, y); null when there is none.
const Drawn* quadAt(const std::vector<Drawn>& drawn, double texture, double x, double y) {
    for (const Drawn& d : drawn) {
        // Vertex 3 is the top-left corner: expectIcon puts vertex 2 at (x + iw, y) and vertices 0
        // and 1 at y - ih. The first match wins.
        if (d.texture == texture && near(d.quad[3].x, x) && near(d.quad[3].y, y)) return &d;
    }
    return nullptr;
}

// Frames 0–9 are digits and 10 is '-'. Frames 11–36 are 'A'–'Z' and 37–62 are 'a'–'z'; for
// example, frame 40 is 'd'. Frame 64 is ':', 65 is '.', and every other frame, 63 included, reads
// '?'.
char glyphOfFrame(int frame) {
    if (frame <= 9) return static_cast<char>('0' + frame);
    if (frame == 10) return '-';
    if (frame <= 36) return static_cast<char>('A' + frame - 11);
    if (frame <= 62) return static_cast<char>('a' + frame - 37);
    if (frame == 64) return ':';
    if (frame == 65) return '.';
    return '?';
}

// The frame is found from vertex 0's s coordinate alone.
int frameOf(const RecordedQuad& quad) { return fakeFrameAt(quad[0].s); }

class Hud : public testing::Test {
protected:
    // A map of w × h rooms with its metrics, the camera on the whole map, four named teams of
    // two links each.
    void SetUpMap(uint16_t w, uint16_t h) {
        g->map.width = w;
        g->map.height = h;
        // The metrics are set before view.init, which is given the map.
        g.setMetrics();
        g->view.init(g->map);
        g->view.update(false);
        const char* names[team_count] = {"alpha", "bravo", "charlie", "delta"};
        for (int t = 0; t < team_count; ++t) {
            g->teams[t].name = names[t];
            g->teams[t].links.clear();
            // Two links per team give the count "x2" in the worked example.
            g.addLink(t, 0, 0);
            g.addLink(t, 1, 1);
        }
        // The paused state makes the resume prompt appear.
        g->status.state = GameState::paused;
        // 300000 shows as "5:00" on the clock.
        g->status.time_left = 300000;
    }
    void SetUp() override { SetUpMap(3, 2); }

    void draw() {
        // Clearing first leaves only this one HUD draw in the record.
        clearGlCalls();
        g->drawHUD();
        drawn = drawnQuads();
    }

    // The text of n cells drawn with the font sheet from the top-left corner (x, y); an empty
    // cell reads as a blank.
    std::string textAt(double x, double y, int n) const {
        std::string text;
        // Cells are glyph_width apart; a cell with no font quad reads as a blank.
        for (int i = 0; i < n; ++i) {
            const Drawn* d = quadAt(drawn, sheet(TextureId::fonts), x + i * g->glyph_width, y);
            text += d == nullptr ? ' ' : glyphOfFrame(frameOf(d->quad));
        }
        return text;
    }

    // The rupee frame of each team in the last call, less the team's own base 3t.
    std::vector<int> rupeePhases() const {
        std::vector<int> phases;
        for (const Drawn& d : drawn) {
            if (d.texture != sheet(TextureId::rupee)) continue;
            // The rupee quads come in team order, and team t's frames start at 3t. Subtracting 3
            // times the index gives each team's phase, 0 to 2.
            phases.push_back(frameOf(d.quad) - 3 * static_cast<int>(phases.size()));
        }
        return phases;
    }

    TestGame g;
    std::vector<Drawn> drawn;
};

// Checks an icon iw wide and ih high whose top-left corner is (x, y), with every vertex at depth
// 60000.
void expectIcon(const Drawn* d, double x, double y, double iw, double ih) {
    ASSERT_NE(d, nullptr);
    const RecordedQuad& q = d->quad;
    EXPECT_DOUBLE_EQ(q[0].x, x);
    EXPECT_DOUBLE_EQ(q[0].y, y - ih);
    EXPECT_DOUBLE_EQ(q[1].x, x + iw);
    EXPECT_DOUBLE_EQ(q[1].y, y - ih);
    EXPECT_DOUBLE_EQ(q[2].x, x + iw);
    EXPECT_DOUBLE_EQ(q[2].y, y);
    for (const RecordedVertex& v : q) EXPECT_EQ(v.z, 60000);
}

TEST_F(Hud, TheWorkedExampleForAMapThreeWideAndTwoHigh) {
    draw();
    // The team blocks sit in two columns, at x 180 and 5100. Within a block, rows are 132 apart:
    // the name at -88, the rupee and score at -220, and the icon and count at -352. The second
    // team in a column starts 1440 lower, at -1528.
    EXPECT_EQ(textAt(180, -88, 8), "alpha   ");
    expectIcon(quadAt(drawn, sheet(TextureId::rupee), 180, -220), 180, -220, 70, 90);
    EXPECT_EQ(textAt(250, -220, 3), "x0 ");
    const Drawn* icon = quadAt(drawn, sheet(TextureId::blue_link), 180, -352);
    expectIcon(icon, 180, -352, 70, 90);
    EXPECT_TRUE(showsFrame(icon->quad, TextureId::blue_link, 72));
    EXPECT_EQ(textAt(250, -352, 3), "x2 ");

    EXPECT_EQ(textAt(180, -1528, 8), "bravo   ");
    expectIcon(quadAt(drawn, sheet(TextureId::rupee), 180, -1660), 180, -1660, 70, 90);
    EXPECT_EQ(textAt(250, -1660, 2), "x0");
    expectIcon(quadAt(drawn, sheet(TextureId::green_link), 180, -1792), 180, -1792, 70, 90);
    EXPECT_EQ(textAt(5100, -88, 8), "charlie ");
    EXPECT_EQ(textAt(5100, -1528, 8), "delta   ");
    expectIcon(quadAt(drawn, sheet(TextureId::red_link), 5100, -1792), 5100, -1792, 70, 90);
    EXPECT_EQ(textAt(5170, -1792, 2), "x2");

    EXPECT_EQ(textAt(5160, -630, 5), "Time ");
    EXPECT_EQ(textAt(5170, -855, 5), "5:00 ");
    EXPECT_EQ(textAt(2070, -992, 28), "Press enter or  p  to resume");
}

TEST_F(Hud, TheSidePanelsShareOneBatchBehindThePanel) {
    draw();
    ASSERT_GE(drawn.size(), 2u);
    // The panels are the one batch of eight vertices, on the font sheet.
    std::vector<Drawn> panels;
    for (const Drawn& d : drawn) {
        // Only the side panels are drawn at depth 60002.
        if (d.quad[0].z == 60002) panels.push_back(d);
    }
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].texture, sheet(TextureId::fonts));
    EXPECT_EQ(panels[1].texture, sheet(TextureId::fonts));
    FrameCoords f;
    getFrameCoords(TextureId::fonts, 67, f);
    struct Corner {
        double x, y, s, t;
    };
    // left: the frame upside down; right: the frame mirrored
    const Corner left[4] = {{0, 10, f.u0, f.v1}, {1152, 10, f.u1, f.v1},
                            {1152, -2170, f.u1, f.v0}, {0, -2170, f.u0, f.v0}};
    const Corner right[4] = {{4608, 10, f.u1, f.v0}, {5770, 10, f.u0, f.v0},
                             {5770, -2170, f.u0, f.v1}, {4608, -2170, f.u1, f.v1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panels[0].quad[i].x, left[i].x) << i;
        EXPECT_EQ(panels[0].quad[i].y, left[i].y) << i;
        EXPECT_EQ(panels[0].quad[i].s, left[i].s) << i;
        EXPECT_EQ(panels[0].quad[i].t, left[i].t) << i;
        EXPECT_EQ(panels[1].quad[i].x, right[i].x) << i;
        EXPECT_EQ(panels[1].quad[i].y, right[i].y) << i;
        EXPECT_EQ(panels[1].quad[i].s, right[i].s) << i;
        EXPECT_EQ(panels[1].quad[i].t, right[i].t) << i;
    }
    // One glBegin for both: the call before the first panel vertex's batch opens it.
    size_t begins_between = 0;
    // Any glBegin or glEnd between the two panels' first calls would mean they were drawn in
    // separate batches.
    for (size_t i = panels[0].call; i < panels[1].call; ++i) {
        if (glCalls()[i].name == "glBegin" || glCalls()[i].name == "glEnd") ++begins_between;
    }
    EXPECT_EQ(begins_between, 0u);
}

// Index of the first call of a name at or after from; the size of the list when none.
size_t findCall(const std::string& name, size_t from = 0) {
    for (size_t i = from; i < glCalls().size(); ++i) {
        if (glCalls()[i].name == name) return i;
    }
    return glCalls().size();
}

TEST_F(Hud, DrawsInTheOrderOfItsSteps) {
    draw();
    const std::vector<GlCall>& calls = glCalls();
    // The overview projection, then the panel origin.
    ASSERT_GE(calls.size(), 6u);
    // The projection is 5760 by 2160, centred. The translation then puts (0, 0) at the panel's
    // top-left, so y runs negative downward.
    EXPECT_EQ(calls[2].name, "glOrtho");
    EXPECT_EQ(calls[2].args, (std::vector<double>{-2880, 2880, -1080, 1080, 60002, -60007}));
    EXPECT_EQ(calls[3].name, "glMatrixMode");
    EXPECT_EQ(calls[3].args[0], GL_MODELVIEW);
    EXPECT_EQ(calls[4].name, "glLoadIdentity");
    EXPECT_EQ(calls[5].name, "glTranslatef");
    EXPECT_EQ(calls[5].args, (std::vector<double>{-2880, 1080, 0}));

    // Names, then rupees with scores, then icons with counts, then "Time", the clock, the
    // mini-map, the panels, the prompt.
    auto callOf = [&](double texture, double x, double y) {
        const Drawn* d = quadAt(drawn, texture, x, y);
        return d == nullptr ? calls.size() : d->call;
    };
    const double fonts = sheet(TextureId::fonts);
    // Glyphs are 60 wide, so 5100 + 4 × 60 is the fifth cell of "delta".
    const size_t last_name = callOf(fonts, 5100 + 4 * 60, -1528);    // the last a of delta
    const size_t first_rupee = callOf(sheet(TextureId::rupee), 180, -220);
    const size_t last_score = callOf(fonts, 5170 + 60, -1660);
    const size_t first_icon = callOf(sheet(TextureId::blue_link), 180, -352);
    const size_t last_count = callOf(fonts, 5170 + 60, -1792);
    const size_t time_label = callOf(fonts, 5160, -630);
    const size_t clock = callOf(fonts, 5170, -855);
    // The mini-map's place in the order is its first room-sheet quad.
    size_t minimap = calls.size();
    for (const Drawn& d : drawn) {
        if (d.texture == sheet(TextureId::basic_room)) {
            minimap = d.call;
            break;
        }
    }
    // The first glEnable is expected to be the one that turns on blending.
    const size_t blend = findCall("glEnable");
    const size_t prompt = callOf(fonts, 2070, -992);
    EXPECT_LT(last_name, first_rupee);
    EXPECT_LT(first_rupee, last_score);
    EXPECT_LT(last_score, first_icon);
    EXPECT_LT(first_icon, last_count);
    EXPECT_LT(last_count, time_label);
    EXPECT_LT(time_label, clock);
    EXPECT_LT(clock, minimap);
    EXPECT_LT(minimap, blend);
    EXPECT_LT(blend, prompt);
    EXPECT_LT(prompt, calls.size());

    // Blending on with the usual function, never off again; the camera's projection last.
    ASSERT_LT(blend + 1, calls.size());
    EXPECT_EQ(calls[blend].args[0], GL_BLEND);
    EXPECT_EQ(calls[blend + 1].name, "glBlendFunc");
    EXPECT_EQ(calls[blend + 1].args, (std::vector<double>{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    // Only two projections are set: the overview and then the camera's, restored at the very end.
    EXPECT_TRUE(glCallsNamed("glDisable").empty());
    EXPECT_EQ(calls.back().name, "glOrtho");
    EXPECT_EQ(glCallsNamed("glOrtho").size(), 2u);
    // The font sheet stays bound.
    EXPECT_EQ(glCallsNamed("glBindTexture").back().args[1], sheet(TextureId::fonts));
}

TEST_F(Hud, EveryTextIsDrawnWithTheFontSheetBound) {
    draw();
    for (const Drawn& d : drawn) {
        // A 60-by-88 quad is taken to be a glyph.
        const bool glyph_sized = near(d.quad[1].x - d.quad[0].x, 60) &&
                                 near(d.quad[2].y - d.quad[0].y, 88);
        if (glyph_sized) {
            EXPECT_EQ(d.texture, sheet(TextureId::fonts));
        }
    }
}

TEST_F(Hud, TeamThreesRupeeChangesOneCallBeforeTheOthers) {
    std::vector<std::vector<int>> phases;
    // Thirty-two draws cover at least two changes. For example, if team 3 changes at call 7, teams
    // 0–2 reach its frame at call 8, and the next change comes at call 22.
    for (int call = 0; call < 32; ++call) {
        draw();
        phases.push_back(rupeePhases());
        ASSERT_EQ(phases.back().size(), 4u);
    }
    std::vector<int> changes;  // calls in which team 3's frame changed
    for (size_t call = 1; call < phases.size(); ++call) {
        if (phases[call][3] == phases[call - 1][3]) continue;
        changes.push_back(static_cast<int>(call));
        EXPECT_EQ(phases[call][3], (phases[call - 1][3] + 1) % 3);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(phases[call][t], phases[call - 1][t]) << t;
        if (call + 1 < phases.size()) {
            for (int t = 0; t < 3; ++t) EXPECT_EQ(phases[call + 1][t], phases[call][3]) << t;
        }
    }
    // Every 15 calls, wherever the animation stood when this test began.
    ASSERT_GE(changes.size(), 2u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 15);
}

struct ScoreCase {
    uint16_t score;
    int16_t copy;
    std::string text;
};

// The unsigned score is read as signed: 32768 shows as -32768 and 65535 as -1. hud_scores keeps
// that signed copy.
class Scores : public Hud, public testing::WithParamInterface<ScoreCase> {};

TEST_P(Scores, AreShownAsSignedSixteenBitNumbers) {
    g->teams[0].score = GetParam().score;
    draw();
    EXPECT_EQ(g->status.hud_scores[0], GetParam().copy);
    EXPECT_EQ(textAt(250, -220, 8), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Hud, Scores,
                         testing::Values(ScoreCase{0, 0, "x0      "},
                                         ScoreCase{1234, 1234, "x1234   "},
                                         ScoreCase{32767, 32767, "x32767  "},
                                         ScoreCase{32768, -32768, "x-32768 "},
                                         ScoreCase{65535, -1, "x-1     "}));

TEST_F(Hud, TheScoreCopiesAreTakenAtEveryCall) {
    for (int t = 0; t < team_count; ++t) g->teams[t].score = static_cast<uint16_t>(10 * t + 1);
    draw();
    EXPECT_EQ(g->status.hud_scores[3], 31);
    // The HUD copies each score at draw time, so changing a score between draws shows on the next
    // one.
    EXPECT_EQ(textAt(5170, -1660, 3), "x31");
    g->teams[3].score = 40;
    draw();
    EXPECT_EQ(textAt(5170, -1660, 3), "x40");
}

struct NameCase {
    std::string name;
    std::string shown;  // the eight cells
};

class Names : public Hud, public testing::WithParamInterface<NameCase> {};

TEST_P(Names, ArePaddedAndCutToEightCells) {
    g->teams[2].name = GetParam().name;
    draw();
    // The ninth cell must stay blank, showing that nothing is drawn past eight. '/' and '_' come
    // out as blanks, while '-' is drawn.
    EXPECT_EQ(textAt(5100, -88, 9), GetParam().shown + " ");
}

INSTANTIATE_TEST_SUITE_P(Hud, Names,
                         testing::Values(NameCase{"abcd", "abcd    "},
                                         NameCase{"abcdefghijkl", "abcdefgh"},
                                         NameCase{"teams/my-team", "teams my"},
                                         NameCase{"a_b-c", "a b-c   "}, NameCase{"", "        "}));

TEST_F(Hud, ALinkCountIsUnsignedAndZeroShowsAsX0) {
    g->teams[1].link_count = 0;
    // 40000 is above the int16 range and still shows unsigned.
    g->teams[2].link_count = 40000;
    draw();
    EXPECT_EQ(textAt(250, -1792, 3), "x0 ");
    EXPECT_EQ(textAt(5170, -352, 6), "x40000");
}

TEST_F(Hud, ATeamWithoutALinkAtItsViewIndexShowsNoIconButItsCount) {
    g->teams[1].links.clear();
    g->teams[1].link_count = 0;
    // Team 1 has no links at all and team 2 looks past its own. Neither draws an icon, but both
    // still show their counts; teams 0 and 3 keep their icons.
    g->teams[2].view_link = 2;  // past its two links
    draw();
    for (const Drawn& d : drawn) {
        const bool link_sheet =
            d.texture >= sheet(TextureId::blue_link) && d.texture <= sheet(TextureId::red_link);
        if (!link_sheet) continue;
        EXPECT_FALSE(near(d.quad[3].x, 180) && near(d.quad[3].y, -1792));
        EXPECT_FALSE(near(d.quad[3].x, 5100) && near(d.quad[3].y, -352));
    }
    EXPECT_EQ(textAt(250, -1792, 2), "x0");
    EXPECT_EQ(textAt(5170, -352, 2), "x2");
    EXPECT_NE(quadAt(drawn, sheet(TextureId::blue_link), 180, -352), nullptr);
    EXPECT_NE(quadAt(drawn, sheet(TextureId::red_link), 5100, -1792), nullptr);
}

TEST_F(Hud, TheIconShowsTheViewLinksSheetWithTheBlueLinksFrame) {
    g->teams[0].links[1].texture = TextureId::navi;
    g->teams[0].view_link = 1;
    g->textures[TextureId::blue_link].width = 2048;  // so its coordinates differ from the navi's
    draw();
    // The icon uses the view link's sheet but the blue link's frame-72 coordinates. Widening
    // blue_link to 2048 makes those coordinates differ from the navi's own frame 72.
    const Drawn* icon = quadAt(drawn, sheet(TextureId::navi), 180, -352);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(showsFrame(icon->quad, TextureId::blue_link, 72));
    EXPECT_FALSE(showsFrame(icon->quad, TextureId::navi, 72));
}

struct PromptCase {
    int32_t state;
    std::string prompt;  // the 28 cells; all blank for none
};

class Prompts : public Hud, public testing::WithParamInterface<PromptCase> {};

TEST_P(Prompts, DependOnTheState) {
    g->status.state = GetParam().state;
    draw();
    // Only ready and paused show a prompt; any other state leaves all 28 cells blank.
    EXPECT_EQ(textAt(2070, -992, 28), GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Hud, Prompts,
    testing::Values(PromptCase{GameState::ready, " Press enter to begin game. "},
                    PromptCase{GameState::paused, "Press enter or  p  to resume"},
                    PromptCase{GameState::playing, std::string(28, ' ')},
                    PromptCase{GameState::time_over, std::string(28, ' ')}));

TEST_F(Hud, TheClockFollowsTheTimeLeft) {
    // Time is in milliseconds. Under a minute the clock shows seconds with tenths, so 59999.9
    // gives "59.9". 754500 is 12 minutes 34.5 seconds, shown as "12:34".
    g->status.time_left = 59999.9f;
    draw();
    EXPECT_EQ(textAt(5170, -855, 5), "59.9 ");
    g->status.time_left = 754500;
    draw();
    EXPECT_EQ(textAt(5170, -855, 5), "12:34");
}

TEST_F(Hud, TheCameraIsPutBackAndTheMiniMapShowsWhereItStands) {
    SetUpMap(3, 3);
    g->view.mode = ViewMode::follow_team0;
    g->teams[0].view_link = 1;  // room (1, 1)
    // Link 1 of team 0 stands in room (1, 1), so the view follows that room.
    g->view.update(true);
    const View before = g->view;
    draw();
    const View& after = g->view;
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(after.zoom, 2);
    EXPECT_EQ(after.room_col, 1);
    EXPECT_EQ(after.room_row, 1);
    EXPECT_EQ(after.follow_team, 0);
    EXPECT_EQ(after.mode, ViewMode::idle);
    // The restored projection passes the saved bounds in the order left, right, bottom, top.
    EXPECT_EQ(glCallsNamed("glOrtho").back().args,
              (std::vector<double>{before.left, before.right, before.bottom, before.top, 60002,
                                   -60007}));
    // The marker (the last room-sheet quad) frames the single cell of room (1, 1).
    const Drawn* marker = nullptr;
    for (const Drawn& d : drawn) {
        if (d.texture == sheet(TextureId::basic_room)) marker = &d;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->quad[0].z, 60001);
    // The marker spans x from about 417.33 at its top-left to about 754.67 at its bottom-right.
    EXPECT_NEAR(marker->quad[2].x, 90 + (317 + 1.0 / 3) + 10, 1e-3);  // top-left corner
    EXPECT_NEAR(marker->quad[0].x, 100 + 2 * (327 + 1.0 / 3), 1e-3);  // bottom-right corner
}

TEST_F(Hud, PuttingTheCameraBackTakesOneStepOfItsCommand) {
    SetUpMap(3, 3);
    g->view.mode = ViewMode::zoom_in;
    while (g->view.mode != ViewMode::idle) g->view.update(false);
    const float left = g->view.left;
    g->view.mode = ViewMode::pan_right;
    draw();
    // Drawing the HUD advances the pending pan by one step: left moves 18, one pan frame is used
    // up, and the mode stays pan_right.
    EXPECT_EQ(g->view.left, left + 18);
    EXPECT_EQ(g->view.pan_x_frames, -1);
    EXPECT_EQ(g->view.mode, ViewMode::pan_right);
    EXPECT_EQ(glCallsNamed("glOrtho").back().args[0], left + 18);
}

}  // namespace
