// The score panel: for each team its name, an animated rupee with its score and an icon of its
// view link with its link count; "Time" and the clock; the mini-map; two translucent side
// panels; and the start or resume prompt. It draws in the whole-map projection whatever the
// camera shows and puts the camera back afterwards.
#include "presentation/hud.h"

#include <GL/gl.h>

#include <cstdio>

#include "core/game.h"
#include "presentation/quad.h"

namespace {

// The rupee animation: a tick that runs once per team per call, and the frame it selects.
// Never reset, not even by a new match.
int32_t hud_rupee_tick = 0;   // always below rupee_tick_wrap
int32_t hud_rupee_frame = 0;  // 0 to 2

constexpr int32_t rupee_ticks_per_frame = 60;
constexpr int32_t rupee_tick_wrap = 6000;  // a multiple of rupee_ticks_per_frame
constexpr int32_t rupee_frames_per_team = 3;

constexpr uint16_t link_icon_frame = 72;  // the link standing, facing down
constexpr uint16_t backdrop_frame = 67;   // of the font sheet
constexpr float icon_depth = 60000;
constexpr float panel_depth = 60002;      // behind the icons and texts, blended over the map
constexpr float panel_overhang = 10;      // how far the side panels reach past the view's edges
constexpr int name_cells = 8;

// The whole-map view in world units per room of the map: 1920 across, 1080 down.
constexpr float units_across = 1920;
constexpr float units_down = 1080;
constexpr float panel_fraction = 2.5f;  // -left / 2.5: each side panel covers a fifth of the view

// Where a team's block stands, per room of the map and in glyph widths: the left names start
// 3 glyph widths from the left edge, the right ones (8 glyphs wide) end 3 glyph widths from
// the right edge, and the lower blocks stand two thirds down.
constexpr float left_block_cells = 3;
constexpr float right_block_cells = 11;
constexpr float lower_block_down = 720;

// The rows of a block, in glyph heights below its top: the name, the rupee with the score,
// the link icon with the link count.
constexpr float name_row = 1;
constexpr float score_row = 2.5f;
constexpr float icon_row = 4;
constexpr float count_gap = 10;  // the link count starts a glyph width and this far right of X

// "Time" and the clock stand in the right strip, a third of the way down: the label 10 glyph
// widths from the right edge, an icon height above that line, and the clock an icon width
// right of the right-hand blocks, one and a half icon heights below the line.
constexpr float clock_line_down = 360;
constexpr float time_label_cells = 10;
constexpr float clock_drop = 1.5f;

// Both prompts are 28 glyphs and start this far left of the view's middle, per room of the
// map; their bottom edge lies on the view's middle line.
constexpr float prompt_left_of_middle = 270;

constexpr double clock_cap = 6000000;  // 100 minutes: the clock shows 99:59 from here on

const char* const ready_prompt = " Press enter to begin game. ";
const char* const paused_prompt = "Press enter or 'p' to resume";

// The sizes the whole panel is laid out by: the map in rooms, the icons and the glyph cells.
struct PanelMetrics {
    float w;   // rooms across
    float h;   // rooms down
    float iw;  // icon width and height
    float ih;
    float gw;  // glyph cell width and height
    float gh;
};

// Top-left corner of a team's block in panel coordinates.
struct BlockOrigin {
    float x;
    float y;
};

BlockOrigin blockOrigin(int team, const PanelMetrics& m) {
    const bool right_side = team >= 2;
    const bool lower = team % 2 == 1;
    return {right_side ? units_across * m.w - right_block_cells * m.gw : left_block_cells * m.gw,
            lower ? -lower_block_down * m.h : 0.0f};
}

// One upright icon quad hanging below its top-left corner (x, y).
void drawIcon(float x, float y, const PanelMetrics& m, const FrameCoords& frame) {
    glBegin(GL_QUADS);
    emitQuad(x, y - m.ih, x + m.iw, y, icon_depth, frame);
    glEnd();
}

void emitVertex(float x, float y, double u, double v) {
    glTexCoord2d(u, v);
    glVertex3f(x, y, panel_depth);
}

// Advances the rupee animation by one team's step.
void stepRupeeAnimation() {
    const int32_t tick = hud_rupee_tick + 1;
    if (tick % rupee_ticks_per_frame == 0) {
        hud_rupee_frame = (hud_rupee_frame + 1) % rupee_frames_per_team;
    }
    hud_rupee_tick = tick % rupee_tick_wrap;
}

// Moves the model-view origin to the top-left corner of the whole-map view.
void placePanelOrigin(const PanelMetrics& m) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-units_across / 2 * m.w, units_down / 2 * m.h, 0);
}

// Every team's name, eight cells wide, in the font sheet.
void drawNames(Game& g, const PanelMetrics& m) {
    bindSheet(TextureId::fonts);
    for (int t = 0; t < team_count; ++t) {
        char name[name_cells + 1];
        std::snprintf(name, sizeof name, "%-8s", g.teams[t].name.c_str());
        const BlockOrigin origin = blockOrigin(t, m);
        g.drawText(name, origin.x, origin.y - name_row * m.gh);
    }
}

// Every team's rupee, one animation step each, with the score beside it.
void drawScores(Game& g, const PanelMetrics& m) {
    for (int t = 0; t < team_count; ++t) {
        stepRupeeAnimation();
        const BlockOrigin origin = blockOrigin(t, m);
        const float y = origin.y - score_row * m.gh;
        bindSheet(TextureId::rupee);
        FrameCoords rupee;
        getFrameCoords(TextureId::rupee,
                       static_cast<uint16_t>(rupee_frames_per_team * t + hud_rupee_frame), rupee);
        drawIcon(origin.x, y, m, rupee);
        bindSheet(TextureId::fonts);
        char score[8];
        std::snprintf(score, sizeof score, "x%d", static_cast<int>(g.status.hud_scores[t]));
        g.drawText(score, origin.x + m.iw, y);
    }
}

// Every team's view link as an icon, with the team's link count beside it.
void drawLinkCounts(Game& g, const PanelMetrics& m) {
    for (int t = 0; t < team_count; ++t) {
        const Team& team = g.teams[t];
        const BlockOrigin origin = blockOrigin(t, m);
        const float y = origin.y - icon_row * m.gh;
        // A team without a link at its view index shows no icon, only its count.
        if (team.view_link < team.links.size()) {
            bindSheet(team.links[team.view_link].texture);
            FrameCoords icon;  // the four link sheets share one frame table
            getFrameCoords(TextureId::blue_link, link_icon_frame, icon);
            drawIcon(origin.x, y, m, icon);
        }
        bindSheet(TextureId::fonts);
        char count[8];
        std::snprintf(count, sizeof count, "x%u", static_cast<unsigned>(team.link_count));
        g.drawText(count, origin.x + m.gw + count_gap, y);
    }
}

// "Time" and the clock below it; the font sheet is still bound.
void drawClock(Game& g, const PanelMetrics& m) {
    g.drawText("Time", units_across * m.w - time_label_cells * m.gw,
             -clock_line_down * m.h + m.ih);
    g.drawText(clockText(g.status.time_left).c_str(),
             units_across * m.w - right_block_cells * m.gw + m.iw,
             -clock_line_down * m.h - clock_drop * m.ih);
}

// The side panels: one backdrop frame, upside down on the left and mirrored on the right,
// blended over the map and lying behind everything else of the panel.
void drawSidePanels(const Game& g, const PanelMetrics& m) {
    bindSheet(TextureId::fonts);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    FrameCoords backdrop;
    getFrameCoords(TextureId::fonts, backdrop_frame, backdrop);
    const float top = panel_overhang;
    const float bottom = -units_down * m.h - panel_overhang;
    const float left_inner = -g.view.left / panel_fraction;
    const float right_inner = units_across * m.w - g.view.right / panel_fraction;
    const float right_outer = units_across * m.w + panel_overhang;
    glBegin(GL_QUADS);
    emitVertex(0, top, backdrop.u0, backdrop.v1);
    emitVertex(left_inner, top, backdrop.u1, backdrop.v1);
    emitVertex(left_inner, bottom, backdrop.u1, backdrop.v0);
    emitVertex(0, bottom, backdrop.u0, backdrop.v0);
    emitVertex(right_inner, top, backdrop.u1, backdrop.v0);
    emitVertex(right_outer, top, backdrop.u0, backdrop.v0);
    emitVertex(right_outer, bottom, backdrop.u0, backdrop.v1);
    emitVertex(right_inner, bottom, backdrop.u1, backdrop.v1);
    glEnd();
}

// The start prompt when ready, the resume prompt when paused, nothing otherwise.
void drawPrompt(Game& g, const PanelMetrics& m) {
    const char* prompt = g.status.state == GameState::paused  ? paused_prompt
                         : g.status.state == GameState::ready ? ready_prompt
                                                              : nullptr;
    if (prompt == nullptr) return;
    g.drawText(prompt, -g.view.left - prompt_left_of_middle * m.w, -units_down / 2 * m.h + m.gh);
}

}  // namespace

std::string clockText(float time_left) {
    int tens_of_minutes = 9, minutes = 9, tens_of_seconds = 5, seconds = 9, tenths = 9;
    if (time_left < clock_cap) {
        const int32_t t = static_cast<int32_t>(time_left);  // whole milliseconds
        tens_of_minutes = t / 600000;
        minutes = (t / 60000) % 10;
        tens_of_seconds = (t % 60000) / 10000;
        seconds = ((t % 60000) / 1000) % 10;
        tenths = (t % 1000) / 100;
    }
    std::string text;
    if (tens_of_minutes != 0 || minutes != 0) {
        if (tens_of_minutes != 0) text += static_cast<char>('0' + tens_of_minutes);
        text += static_cast<char>('0' + minutes);
        text += ':';
        text += static_cast<char>('0' + tens_of_seconds);
        text += static_cast<char>('0' + seconds);
        return text;
    }
    if (tens_of_seconds != 0) text += static_cast<char>('0' + tens_of_seconds);
    text += static_cast<char>('0' + seconds);
    text += '.';
    text += static_cast<char>('0' + tenths);
    return text;
}

void Game::drawHUD() {
    // Draw in the whole-map projection; the camera's own zoom and first room stay for the
    // mini-map.
    const View saved = view;
    view.mode = ViewMode::overview;
    view.update(true);

    const PanelMetrics m{static_cast<float>(map.width), static_cast<float>(map.height),
                         icon_width, icon_height, glyph_width, glyph_height};
    placePanelOrigin(m);
    for (int t = 0; t < team_count; ++t) status.hud_scores[t] = static_cast<int16_t>(teams[t].score);
    drawNames(*this, m);
    drawScores(*this, m);
    drawLinkCounts(*this, m);
    drawClock(*this, m);
    drawMinimap(view.zoom, view.room_col, view.room_row);
    drawSidePanels(*this, m);
    drawPrompt(*this, m);

    view = saved;
    view.update(true);
}
