// The camera: whole-map view, pans and zoom steps of 60 acting steps, centring on a team's link,
// stepping through a team's links, and when the projection is loaded.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/gl_recorder.h"
#include "support/test_game.h"

namespace {

struct Bounds {
    float left, right, bottom, top;
};

Bounds boundsOf(const View& view) { return {view.left, view.right, view.bottom, view.top}; }

// Compares each edge with gtest's four-ULP float tolerance rather than exact equality, since pans
// and zooms reach their end by adding a per-step increment sixty times.
void expectBounds(const View& view, Bounds expected) {
    EXPECT_FLOAT_EQ(view.left, expected.left);
    EXPECT_FLOAT_EQ(view.right, expected.right);
    EXPECT_FLOAT_EQ(view.bottom, expected.bottom);
    EXPECT_FLOAT_EQ(view.top, expected.top);
}

// The test game's camera starts on a 3 by 3 map after its first overview step, with the recorded
// GL calls emptied so each test sees only the calls it causes.
class Camera : public testing::Test {
protected:
    // Sets the map size before init, since init reads width and height to size the whole-map view;
    // a test may call it again to replace the 3 by 3 map.
    void SetUpMap(uint16_t w, uint16_t h) {
        g->map.width = w;
        g->map.height = h;
        g->view.init(g->map);
        g->view.update(false);  // the first step runs the overview and leaves the camera idle
        // Init loads the projection (glMatrixMode, glLoadIdentity, glOrtho); clearing here keeps
        // those calls out of tests that count glOrtho.
        clearGlCalls();
    }
    void SetUp() override { SetUpMap(3, 3); }

    // Runs a command to its end: steps until the camera is idle again.
    int runCommand(int32_t mode) {
        // Setting the mode a pan is already running does not restart it: the pan's counters carry
        // on, which is why the Pans test finishes in 59 steps after one manual step.
        g->view.mode = mode;
        int steps = 0;
        // The count includes the step that turns the camera idle, so a command that cannot act
        // returns 1 and a full zoom or pan returns 60; the 1000 cap ends a mode that never idles,
        // such as 99.
        while (g->view.mode != ViewMode::idle && steps < 1000) {
            g->view.update(false);
            ++steps;
        }
        return steps;
    }

    View& view() { return g->view; }

    // Game fields are reached through g->, and g.addLink(team, column, row) puts a link of that
    // team in that room.
    TestGame g;
};

// On a 3 by 2 map a room is 1920 by 1080 units: the whole map spans 5760 by 2160 centred on the
// origin, so the edges are ±2880 and ±1080.
TEST_F(Camera, InitShowsTheWholeMapAndLoadsItsProjection) {
    g->map.width = 3;
    g->map.height = 2;
    clearGlCalls();
    g->view.init(g->map);
    expectBounds(view(), {-2880, 2880, -1080, 1080});
    EXPECT_EQ(view().mode, ViewMode::overview);
    EXPECT_EQ(view().follow_team, no_team);
    EXPECT_EQ(view().map_width, 3);
    EXPECT_EQ(view().map_height, 2);
    ASSERT_EQ(glCalls().size(), 3u);
    EXPECT_EQ(glCalls()[0].name, "glMatrixMode");
    EXPECT_EQ(glCalls()[0].args[0], GL_PROJECTION);
    EXPECT_EQ(glCalls()[1].name, "glLoadIdentity");
    EXPECT_EQ(glCalls()[2].name, "glOrtho");
    // The last two glOrtho arguments, 60002 and -60007, are the near and far planes, the same in
    // every projection these tests check.
    EXPECT_EQ(glCalls()[2].args, (std::vector<double>{-2880, 2880, -1080, 1080, 60002, -60007}));
}

// Zoom 1 on a 3 by 3 map shows 3840 by 2160. Over 60 steps the left edge moves +7 a step (−2880 to
// −2460), the right −25 (2880 to 1380) and the bottom +18 (−1620 to −540), while the top stays at
// 1620.
TEST_F(Camera, ZoomingInTakesSixtyStepsAndKeepsTheFirstRoomInTheTopLeft) {
    EXPECT_EQ(runCommand(ViewMode::zoom_in), 60);
    expectBounds(view(), {-2460, 1380, -540, 1620});
    EXPECT_EQ(view().zoom, 1);
    EXPECT_EQ(view().room_col, 0);
    EXPECT_EQ(view().room_row, 0);
    EXPECT_EQ(view().zoom_frames, 0);
}

// A pan right shifts both side edges by 1080, 18 units a step over 60 steps, and raises room_col
// by one.
TEST_F(Camera, APanRightMovesOneRoomAndStopsAtTheZoomCount) {
    runCommand(ViewMode::zoom_in);
    EXPECT_EQ(runCommand(ViewMode::pan_right), 60);
    expectBounds(view(), {-1380, 2460, -540, 1620});
    EXPECT_EQ(view().room_col, 1);
    EXPECT_EQ(view().pan_x_frames, 0);

    EXPECT_EQ(runCommand(ViewMode::pan_right), 1);  // room column 1 is not below zoom 1
    expectBounds(view(), {-1380, 2460, -540, 1620});
    EXPECT_EQ(view().room_col, 1);
}

// Expected change of each edge pair and of the first room after a whole pan; dcol and drow are
// added to float copies of room_col and room_row.
struct PanCase {
    int32_t mode;
    float dx;  // movement of left and right after the whole pan
    float dy;  // movement of top and bottom
    float dcol;
    float drow;
};

class Pans : public Camera, public testing::WithParamInterface<PanCase> {};

// From zoom 1 with first room (1, 1) every direction has a room to go to.
TEST_P(Pans, MoveEighteenUnitsAStepForSixtySteps) {
    // Zoom 1, then a pan right and a pan down, put the first room at (1, 1), so both left and up
    // have a room before them.
    runCommand(ViewMode::zoom_in);
    runCommand(ViewMode::pan_right);
    runCommand(ViewMode::pan_down);
    const Bounds before = boundsOf(view());
    const float col = view().room_col;
    const float row = view().room_row;
    view().mode = GetParam().mode;
    // One manual step shows that a pan moves a sixtieth of its total each step and keeps its mode
    // while it runs.
    view().update(false);
    EXPECT_FLOAT_EQ(view().left, before.left + GetParam().dx / 60);
    EXPECT_FLOAT_EQ(view().top, before.top + GetParam().dy / 60);
    EXPECT_EQ(view().mode, GetParam().mode);
    // runCommand sets the same mode again; the running pan continues rather than restarting, so 59
    // more steps finish it.
    EXPECT_EQ(runCommand(GetParam().mode), 59);
    expectBounds(view(), {before.left + GetParam().dx, before.right + GetParam().dx,
                          before.bottom + GetParam().dy, before.top + GetParam().dy});
    EXPECT_EQ(view().room_col, col + GetParam().dcol);
    EXPECT_EQ(view().room_row, row + GetParam().drow);
    EXPECT_EQ(view().pan_x_frames, 0);
    EXPECT_EQ(view().pan_y_frames, 0);
}

// Only left and up are listed; right and down are already run above to reach room (1, 1).
INSTANTIATE_TEST_SUITE_P(Camera, Pans,
                         testing::Values(PanCase{ViewMode::pan_left, -1080, 0, -1, 0},
                                         PanCase{ViewMode::pan_up, 0, 1080, 0, -1}));

// The first step of a pan right or down leaves −1 in pan_x_frames or pan_y_frames, a pan left or
// up leaves +1; each finished pan between them moves the first room so the next direction has a
// room to go to.
TEST_F(Camera, PanCountersCountUpForLeftAndUpAndDownForRightAndDown) {
    runCommand(ViewMode::zoom_in);
    view().mode = ViewMode::pan_right;
    view().update(false);
    EXPECT_EQ(view().pan_x_frames, -1);
    runCommand(ViewMode::pan_right);
    view().mode = ViewMode::pan_left;
    view().update(false);
    EXPECT_EQ(view().pan_x_frames, 1);
    runCommand(ViewMode::pan_left);
    view().mode = ViewMode::pan_down;
    view().update(false);
    EXPECT_EQ(view().pan_y_frames, -1);
    runCommand(ViewMode::pan_down);
    view().mode = ViewMode::pan_up;
    view().update(false);
    EXPECT_EQ(view().pan_y_frames, 1);
}

// At zoom 0 the whole map is shown, so no pan and no zoom out has anywhere to go.
class ArrowsOnTheWholeMap : public Camera, public testing::WithParamInterface<int32_t> {};

TEST_P(ArrowsOnTheWholeMap, TurnIdleAtOnceAndMoveNothing) {
    const Bounds before = boundsOf(view());
    view().mode = GetParam();
    view().update(false);
    EXPECT_EQ(view().mode, ViewMode::idle);
    expectBounds(view(), before);
    EXPECT_EQ(view().room_col, 0);
    EXPECT_EQ(view().room_row, 0);
    EXPECT_TRUE(glCallsNamed("glOrtho").empty());  // not forced, nothing moved
}

INSTANTIATE_TEST_SUITE_P(Camera, ArrowsOnTheWholeMap,
                         testing::Values(ViewMode::pan_left, ViewMode::pan_right,
                                         ViewMode::pan_up, ViewMode::pan_down,
                                         ViewMode::zoom_out));

// The followed link is in room (2, 1) of the 3 by 3 map; following sets zoom 2, a single room of
// 1920 by 1080, here centred at (1080, 0).
TEST_F(Camera, FollowingCentresOnTheRoomOfTheTeamsViewLink) {
    g.addLink(0, 2, 1);
    runCommand(ViewMode::follow_team0);
    expectBounds(view(), {120, 2040, -540, 540});
    EXPECT_EQ(view().zoom, 2);
    EXPECT_EQ(view().room_col, 2);
    EXPECT_EQ(view().room_row, 1);
    EXPECT_EQ(view().follow_team, 0);
    EXPECT_EQ(view().mode, ViewMode::idle);
}

// Zooming out from room (2, 1) at zoom 2 lands at zoom 1 with first room (1, 0), and the bounds
// equal those after one pan right from the zoom-in.
TEST_F(Camera, ZoomingOutFromAFollowedRoomGrowsTowardsTheRoomsBeforeIt) {
    g.addLink(0, 2, 1);
    runCommand(ViewMode::follow_team0);
    EXPECT_EQ(runCommand(ViewMode::zoom_out), 60);
    expectBounds(view(), {-1380, 2460, -540, 1620});
    EXPECT_EQ(view().zoom, 1);
    EXPECT_EQ(view().room_col, 1);
    EXPECT_EQ(view().room_row, 0);
    EXPECT_EQ(view().follow_team, no_team);
}

// From room (0, 0) the view grows only right and down, so one zoom out from the followed first
// room gives the same bounds as one zoom-in step from the whole map.
TEST_F(Camera, ZoomingOutFromTheFirstRoomGrowsRightAndDown) {
    g.addLink(1, 0, 0);
    runCommand(ViewMode::follow_team1);
    expectBounds(view(), {-2040, -120, 540, 1620});
    runCommand(ViewMode::zoom_out);
    expectBounds(view(), {-2460, 1380, -540, 1620});  // the same as one zoom-in step
    EXPECT_EQ(view().room_col, 0);
    EXPECT_EQ(view().room_row, 0);
}

// Ten steps into a pan right, following team 2's link in room (1, 1) zeroes pan_x_frames and
// centres on that room in the same step, the origin-centred single-room view.
TEST_F(Camera, AFollowCutsARunningPanAndResetsItsCounters) {
    g.addLink(2, 1, 1);
    runCommand(ViewMode::zoom_in);
    view().mode = ViewMode::pan_right;
    for (int i = 0; i < 10; ++i) view().update(false);
    view().mode = ViewMode::follow_team2;
    view().update(false);
    EXPECT_EQ(view().pan_x_frames, 0);
    EXPECT_EQ(view().room_col, 1);
    expectBounds(view(), {-960, 960, -540, 540});
}

// A forced overview restores the whole 3 by 3 map (±2880, ±1620) but keeps zoom 2 and first room
// (2, 1), so a later zoom or pan starts from there; it drops the followed team and idles.
TEST_F(Camera, OverviewLeavesZoomAndFirstRoomAsTheyWere) {
    g.addLink(0, 2, 1);
    runCommand(ViewMode::follow_team0);
    view().mode = ViewMode::overview;
    view().update(true);
    expectBounds(view(), {-2880, 2880, -1620, 1620});
    EXPECT_EQ(view().zoom, 2);
    EXPECT_EQ(view().room_col, 2);
    EXPECT_EQ(view().room_row, 1);
    EXPECT_EQ(view().follow_team, no_team);
    EXPECT_EQ(view().mode, ViewMode::idle);
}

// The first zoom-in step moves the edges by +7, −25 and +18 and loads that projection although
// update is not forced.
TEST_F(Camera, AStepThatMovesLoadsTheProjectionEvenWhenNotForced) {
    view().mode = ViewMode::zoom_in;
    view().update(false);
    const auto ortho = glCallsNamed("glOrtho");
    ASSERT_EQ(ortho.size(), 1u);
    EXPECT_EQ(ortho[0].args, (std::vector<double>{-2873, 2855, -1602, 1620, 60002, -60007}));
}

struct ForceCase {
    int32_t mode;
    bool force;
    size_t projections;
};

class WhenTheProjectionIsLoaded : public Camera, public testing::WithParamInterface<ForceCase> {};

// One step of each mode with team 0 followed and its only link in room (1, 1): a step that moves
// loads the projection once, a step that moves nothing loads it only when forced.
TEST_P(WhenTheProjectionIsLoaded, DependsOnForceOnlyWhenNothingMoved) {
    g.addLink(0, 1, 1);
    view().follow_team = 0;
    view().mode = GetParam().mode;
    view().update(GetParam().force);
    EXPECT_EQ(glCallsNamed("glOrtho").size(), GetParam().projections);
}

// At zoom 0 pan_left moves nothing; next_link wraps to team 0's single link and centres on it,
// which moves.
INSTANTIATE_TEST_SUITE_P(
    Camera, WhenTheProjectionIsLoaded,
    testing::Values(ForceCase{ViewMode::idle, false, 0}, ForceCase{ViewMode::idle, true, 1},
                    ForceCase{ViewMode::overview, false, 0}, ForceCase{ViewMode::overview, true, 1},
                    ForceCase{ViewMode::pan_left, false, 0}, ForceCase{ViewMode::pan_left, true, 1},
                    ForceCase{ViewMode::zoom_in, false, 1}, ForceCase{ViewMode::follow_team0, false, 1},
                    ForceCase{ViewMode::follow_team1, false, 0},  // team 1 has no links
                    ForceCase{ViewMode::next_link, false, 1}, ForceCase{99, false, 0},
                    ForceCase{99, true, 1}));

// Mode 99 is never turned idle, so it is stepped once directly instead of through runCommand.
TEST_F(Camera, AnUnknownModeActsLikeIdle) {
    const Bounds before = boundsOf(view());
    view().mode = 99;
    view().update(true);
    EXPECT_EQ(view().mode, 99);
    expectBounds(view(), before);
}

// With one room across, zoom stays 0 and the view keeps its whole-map bounds of 1920 by 3240.
TEST_F(Camera, OnAMapOneRoomWideZoomingInNeverActs) {
    SetUpMap(1, 3);
    EXPECT_EQ(runCommand(ViewMode::zoom_in), 1);
    EXPECT_EQ(view().zoom, 0);
    expectBounds(view(), {-960, 960, -1620, 1620});
}

// Following still sets zoom 2 on a 1 by 1 map; each zoom out from room (0, 0) then widens 420
// left, 1500 right and 1080 down, past the map, until zoom 0.
TEST_F(Camera, OnAMapOneRoomWideFollowingSetsZoomTwoAndZoomingOutWidensBeyondTheMap) {
    SetUpMap(1, 1);
    g.addLink(0, 0, 0);
    runCommand(ViewMode::follow_team0);
    expectBounds(view(), {-960, 960, -540, 540});
    EXPECT_EQ(view().zoom, 2);
    runCommand(ViewMode::zoom_out);
    expectBounds(view(), {-1380, 2460, -1620, 540});
    runCommand(ViewMode::zoom_out);
    expectBounds(view(), {-1800, 3960, -2700, 540});
    EXPECT_EQ(view().zoom, 0);
    EXPECT_EQ(runCommand(ViewMode::zoom_out), 1);  // nothing left to zoom out
}

// On a 4 by 2 map the whole view is ±3840 by ±1080; zoom 1 moves it by the same +420, −1500 and
// +1080 as on 3 by 3, leaving 1080 of height, and a second zoom in does not act.
TEST_F(Camera, ZoomingInStopsOneShortOfTheSmallerSideSoRowsNeverCollapse) {
    SetUpMap(4, 2);
    EXPECT_EQ(runCommand(ViewMode::zoom_in), 60);
    EXPECT_EQ(view().zoom, 1);
    expectBounds(view(), {-3420, 2340, 0, 1080});
    EXPECT_EQ(runCommand(ViewMode::zoom_in), 1);
    EXPECT_EQ(view().zoom, 1);
    EXPECT_GT(view().top, view().bottom);
}

// Team 3's links are in rooms (0, 0), (1, 2) and (2, 1), in that list order; each next-link
// command advances view_link by one and wraps from the last to 0.
TEST_F(Camera, NextLinkStepsThroughTheTeamInListOrderAndWraps) {
    g.addLink(3, 0, 0);
    g.addLink(3, 1, 2);
    g.addLink(3, 2, 1);
    runCommand(ViewMode::follow_team3);
    EXPECT_EQ(view().room_col, 0);

    // One step advances the index and centres on the new link, then hands over to follow_team3 for
    // one more step before idling.
    view().mode = ViewMode::next_link;
    view().update(false);
    EXPECT_EQ(g->teams[3].view_link, 1);
    EXPECT_EQ(view().room_col, 1);
    EXPECT_EQ(view().room_row, 2);
    EXPECT_EQ(view().mode, ViewMode::follow_team3);  // centres once more, then idles
    view().update(false);
    EXPECT_EQ(view().mode, ViewMode::idle);
    EXPECT_EQ(view().follow_team, 3);

    // next_link_alt advances the index the same way as next_link.
    runCommand(ViewMode::next_link_alt);
    EXPECT_EQ(g->teams[3].view_link, 2);
    EXPECT_EQ(view().room_col, 2);
    runCommand(ViewMode::next_link);
    EXPECT_EQ(g->teams[3].view_link, 0);
    EXPECT_EQ(view().room_col, 0);
    expectBounds(view(), {-2040, -120, 540, 1620});
}

// view_link is an index into the current list: after the first link is erased, 1 plus one is 2,
// past the two links left, so it wraps to 0, now the link in column 1.
TEST_F(Camera, AfterDeathsNextLinkCountsInTheShortenedList) {
    g.addLink(0, 0, 0);
    g.addLink(0, 1, 0);
    g.addLink(0, 2, 0);
    runCommand(ViewMode::follow_team0);
    runCommand(ViewMode::next_link);
    EXPECT_EQ(g->teams[0].view_link, 1);
    g->teams[0].links.erase(g->teams[0].links.begin());  // the first link dies
    runCommand(ViewMode::next_link);
    EXPECT_EQ(g->teams[0].view_link, 0);  // 2 is past the two links left
    EXPECT_EQ(view().room_col, 1);
}

// A stored view_link of 2 on a list shortened to two is reset to 0 when the team is followed, and
// the camera centres on that link at zoom 2.
TEST_F(Camera, FollowingAnIndexPastTheShortenedListStartsAtTheFirstLink) {
    g.addLink(0, 0, 0);
    g.addLink(0, 1, 0);
    g.addLink(0, 2, 1);
    g->teams[0].view_link = 2;
    g->teams[0].links.pop_back();  // the followed link dies
    runCommand(ViewMode::follow_team0);
    EXPECT_EQ(g->teams[0].view_link, 0);
    EXPECT_EQ(view().room_col, 0);
    EXPECT_EQ(view().zoom, 2);
}

// Following a team with no links records follow_team and leaves view_link at 0, but neither moves
// the camera nor loads the projection.
TEST_F(Camera, FollowingATeamWithoutLinksLeavesTheCameraWhereItIs) {
    runCommand(ViewMode::zoom_in);
    const Bounds before = boundsOf(view());
    clearGlCalls();
    EXPECT_EQ(runCommand(ViewMode::follow_team2), 1);
    expectBounds(view(), before);
    EXPECT_EQ(view().zoom, 1);
    EXPECT_EQ(view().follow_team, 2);
    EXPECT_EQ(g->teams[2].view_link, 0);
    EXPECT_TRUE(glCallsNamed("glOrtho").empty());
}

// next_link on a followed team with no links also takes one step, leaves view_link at 0 and does
// not move.
TEST_F(Camera, NextLinkOnATeamWithoutLinksLeavesTheCameraWhereItIs) {
    view().follow_team = 1;
    const Bounds before = boundsOf(view());
    EXPECT_EQ(runCommand(ViewMode::next_link), 1);
    expectBounds(view(), before);
    EXPECT_EQ(g->teams[1].view_link, 0);
}

// With no team followed, neither next-link mode touches any team's view_link, even when every team
// has a link.
TEST_F(Camera, NextLinkWithNoTeamFollowedDoesNothing) {
    for (int t = 0; t < team_count; ++t) g.addLink(t, 2, 2);
    const Bounds before = boundsOf(view());
    EXPECT_EQ(runCommand(ViewMode::next_link), 1);
    EXPECT_EQ(runCommand(ViewMode::next_link_alt), 1);
    expectBounds(view(), before);
    for (const Team& team : g->teams) EXPECT_EQ(team.view_link, 0);
    EXPECT_EQ(view().follow_team, no_team);
}

// An inactive team is recorded as followed, yet the camera stays on the whole map at zoom 0.
TEST_F(Camera, AnInactiveTeamIsNotFollowedButIsRecordedAsFollowed) {
    g.addLink(1, 2, 2);
    g->teams[1].inactive = 1;
    const Bounds before = boundsOf(view());
    EXPECT_EQ(runCommand(ViewMode::follow_team1), 1);
    expectBounds(view(), before);
    EXPECT_EQ(view().follow_team, 1);
    EXPECT_EQ(view().zoom, 0);
}

// For an inactive followed team next_link still moves view_link from 0 to 1 but leaves the bounds
// as they were.
TEST_F(Camera, NextLinkOnAnInactiveTeamAdvancesTheIndexButDoesNotMove) {
    g.addLink(1, 0, 0);
    g.addLink(1, 2, 2);
    view().follow_team = 1;
    g->teams[1].inactive = 1;
    const Bounds before = boundsOf(view());
    EXPECT_EQ(runCommand(ViewMode::next_link), 1);
    EXPECT_EQ(g->teams[1].view_link, 1);
    expectBounds(view(), before);
}

// A single pan step clears follow_team, so a later next_link has no team to step through.
TEST_F(Camera, APanOrZoomStepForgetsTheFollowedTeam) {
    g.addLink(0, 1, 1);
    runCommand(ViewMode::follow_team0);
    EXPECT_EQ(view().follow_team, 0);
    view().mode = ViewMode::pan_left;
    view().update(false);
    EXPECT_EQ(view().follow_team, no_team);
}

}  // namespace
