// The camera: the whole-map view, pans and zoom steps of one room done in 60 steps, and the
// jump to the room of a team's link. Each update advances the current camera command by one
// step and loads the projection into OpenGL.
#include "presentation/view.h"

#include <GL/gl.h>

#include <algorithm>

#include "core/game.h"
#include "world/map.h"

namespace {

constexpr float column_span = 1920;   // width of one room column in view: the room and its margins
constexpr float room_span = 1080;     // height of one room row in view
constexpr float side_margin = 420;    // free width on each side of one room in view
constexpr float half_room = 540;
constexpr float half_column = 960;

constexpr int16_t steps_per_room = 60;  // acting steps of one pan or one zoom step
constexpr float pan_step = 18;          // 1080 / 60
constexpr float zoom_far_step = 25;     // the side away from the first room: 1500 / 60
constexpr float zoom_near_step = 7;     // the side of the first room: 420 / 60
constexpr float zoom_row_step = 18;     // 1080 / 60

constexpr float centred_zoom = 2;  // zoom count recorded after centring on a link

constexpr double projection_near = 60002.0;
constexpr double projection_far = -60007.0;

}  // namespace

// Loads the current bounds as the orthographic projection; the projection matrix stays selected.
static void applyProjection(const View& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(view.left, view.right, view.bottom, view.top, projection_near, projection_far);
}

// The whole-map bounds: the map fills the middle, strips for the score panel at both sides.
static void setWholeMap(View& view) {
    view.left = -half_column * view.map_width;
    view.right = half_column * view.map_width;
    view.bottom = -half_room * view.map_height;
    view.top = half_room * view.map_height;
}

void View::init(const Map& map) {
    mode = ViewMode::overview;
    map_width = map.width;
    map_height = map.height;
    setWholeMap(*this);
    follow_team = no_team;
    room_col = 0;
    room_row = 0;
    zoom = 0;
    pan_x_frames = 0;
    pan_y_frames = 0;
    zoom_frames = 0;
    applyProjection(*this);
}

// Ends the current pan or zoom step after its last acting step.
static void finishStep(View& view, int16_t& counter) {
    view.mode = ViewMode::idle;
    counter = 0;
}

// One acting step of a pan; returns false, leaving the mode idle, when the pan cannot act.
static bool stepPan(View& view) {
    const bool zoomed = view.zoom != 0;
    switch (view.mode) {
    case ViewMode::pan_left:
        if (!(view.room_col > 0 && zoomed)) return false;
        view.left -= pan_step;
        view.right -= pan_step;
        if (++view.pan_x_frames == steps_per_room) {
            finishStep(view, view.pan_x_frames);
            view.room_col -= 1;
        }
        return true;
    case ViewMode::pan_right:
        if (!(view.room_col < view.zoom && zoomed)) return false;
        view.left += pan_step;
        view.right += pan_step;
        if (--view.pan_x_frames == -steps_per_room) {
            finishStep(view, view.pan_x_frames);
            view.room_col += 1;
        }
        return true;
    case ViewMode::pan_up:
        if (!(view.room_row > 0 && zoomed)) return false;
        view.top += pan_step;
        view.bottom += pan_step;
        if (++view.pan_y_frames == steps_per_room) {
            finishStep(view, view.pan_y_frames);
            view.room_row -= 1;
        }
        return true;
    default:  // pan_down
        if (!(view.room_row < view.zoom && zoomed)) return false;
        view.top -= pan_step;
        view.bottom -= pan_step;
        if (--view.pan_y_frames == -steps_per_room) {
            finishStep(view, view.pan_y_frames);
            view.room_row += 1;
        }
        return true;
    }
}

// One acting step of zooming in. The limit is one short of the smaller side of the map, so at
// least one room column and one room row stay in view and the bounds never coincide.
static bool stepZoomIn(View& view) {
    const float limit = static_cast<float>(std::min(view.map_width, view.map_height)) - 1;
    if (!(view.zoom < limit)) return false;
    view.right -= zoom_far_step;
    view.left += zoom_near_step;
    view.bottom += zoom_row_step;
    if (++view.zoom_frames == steps_per_room) {
        finishStep(view, view.zoom_frames);
        view.zoom += 1;
    }
    return true;
}

// One acting step of zooming out: the view grows towards the side that has rooms to show.
static bool stepZoomOut(View& view) {
    if (!(view.zoom > 0)) return false;
    if (view.room_col > 0) {
        view.left -= zoom_far_step;
        view.right += zoom_near_step;
    } else {
        view.left -= zoom_near_step;
        view.right += zoom_far_step;
    }
    if (view.room_row > 0) {
        view.top += zoom_row_step;
    } else {
        view.bottom -= zoom_row_step;
    }
    if (++view.zoom_frames == steps_per_room) {
        finishStep(view, view.zoom_frames);
        view.zoom -= 1;
        if (view.room_col > 0) view.room_col -= 1;
        if (view.room_row > 0) view.room_row -= 1;
    }
    return true;
}

// Shows exactly the room of the team's view link, with the side margins. Returns false, and
// leaves the camera alone, when the team has no links; an index past the end of a shortened
// list starts again at the first link.
static bool centreOnViewLink(View& view, Team& team) {
    if (team.links.empty()) return false;
    if (team.view_link >= team.links.size()) team.view_link = 0;
    const Link& link = team.links[team.view_link];
    view.room_col = link.room_col;
    view.room_row = link.room_row;
    view.zoom = centred_zoom;
    view.pan_x_frames = 0;
    view.pan_y_frames = 0;
    view.zoom_frames = 0;
    const float w = view.map_width;
    const float h = view.map_height;
    view.left = (2 * view.room_col - w) * half_room - side_margin;
    view.right = view.left + column_span;
    view.top = (h - 2 * view.room_row) * half_room;
    view.bottom = view.top - room_span;
    return true;
}

// Follow mode: centre once on the team's view link, then idle. Returns whether it centred.
static bool stepFollow(View& view, int team_number) {
    view.mode = ViewMode::idle;
    Team& team = game->teams[team_number];
    if (team.inactive != 0) return false;
    return centreOnViewLink(view, team);
}

// Next link: the followed team's next link in list order, wrapping after the last; the follow
// mode that follows centres once more and ends in idle. Returns whether it centred.
static bool stepNextLink(View& view) {
    const uint8_t f = view.follow_team;
    if (f >= team_count) {  // no team followed: nothing to step through
        view.mode = ViewMode::idle;
        return false;
    }
    Team& team = game->teams[f];
    team.view_link = static_cast<uint16_t>(team.view_link + 1);
    if (team.view_link >= team.links.size()) team.view_link = 0;
    if (team.inactive != 0 || !centreOnViewLink(view, team)) {
        view.mode = ViewMode::idle;
        return false;
    }
    view.mode = ViewMode::follow_team0 + f;
    return true;
}

void View::update(bool force) {
    if (mode >= ViewMode::follow_team0 && mode <= ViewMode::follow_team3) {
        follow_team = static_cast<uint8_t>(mode - ViewMode::follow_team0);
    }
    bool moved = false;  // an acting step: the projection is applied whatever force says
    switch (mode) {
    case ViewMode::overview:
        setWholeMap(*this);
        mode = ViewMode::idle;
        follow_team = no_team;
        break;
    case ViewMode::pan_left:
    case ViewMode::pan_right:
    case ViewMode::pan_up:
    case ViewMode::pan_down:
    case ViewMode::zoom_in:
    case ViewMode::zoom_out:
        if (mode == ViewMode::zoom_in) {
            moved = stepZoomIn(*this);
        } else if (mode == ViewMode::zoom_out) {
            moved = stepZoomOut(*this);
        } else {
            moved = stepPan(*this);
        }
        if (moved) {
            follow_team = no_team;
        } else {
            mode = ViewMode::idle;
        }
        break;
    case ViewMode::follow_team0:
    case ViewMode::follow_team1:
    case ViewMode::follow_team2:
    case ViewMode::follow_team3:
        moved = stepFollow(*this, mode - ViewMode::follow_team0);
        break;
    case ViewMode::next_link:
    case ViewMode::next_link_alt:
        moved = stepNextLink(*this);
        break;
    default:  // idle and unknown values
        break;
    }
    if (moved || force) applyProjection(*this);
}
