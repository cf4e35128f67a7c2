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

constexpr double clock_cap = 6000000;  // 100 minutes: the clock shows 99:59 from here on

const char* const ready_prompt = " Press enter to begin game. ";
const char* const paused_prompt = "Press enter or 'p' to resume";

// Top-left corner of a team's block in panel coordinates.
struct BlockOrigin {
    float x;
    float y;
};

BlockOrigin blockOrigin(int team, float w, float h, float gw) {
    const bool right_side = team >= 2;
    const bool lower = team % 2 == 1;
    // Names are 8 glyphs wide: the left ones start 3 glyph widths from the left edge, the
    // right ones end 3 glyph widths from the right edge; the lower blocks stand two thirds down.
    return {right_side ? units_across * w - 11 * gw : 3 * gw, lower ? -720 * h : 0.0f};
}

// One upright icon quad hanging below its top-left corner (x, y).
void drawIcon(float x, float y, float iw, float ih, const FrameCoords& frame) {
    glBegin(GL_QUADS);
    emitQuad(x, y - ih, x + iw, y, icon_depth, frame);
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

    const float w = map.width;
    const float h = map.height;
    const float iw = icon_width;
    const float ih = icon_height;
    const float gw = glyph_width;
    const float gh = glyph_height;

    // Panel origin: the top-left corner of the whole-map view.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-units_across / 2 * w, units_down / 2 * h, 0);

    for (int t = 0; t < team_count; ++t) status.hud_scores[t] = static_cast<int16_t>(teams[t].score);

    bindSheet(TextureId::fonts);
    for (int t = 0; t < team_count; ++t) {
        char name[name_cells + 1];
        std::snprintf(name, sizeof name, "%-8s", teams[t].name.c_str());
        const BlockOrigin origin = blockOrigin(t, w, h, gw);
        drawText(name, origin.x, origin.y - gh);
    }

    for (int t = 0; t < team_count; ++t) {
        stepRupeeAnimation();
        const BlockOrigin origin = blockOrigin(t, w, h, gw);
        const float y = origin.y - 2.5f * gh;
        bindSheet(TextureId::rupee);
        FrameCoords rupee;
        getFrameCoords(TextureId::rupee,
                       static_cast<uint16_t>(rupee_frames_per_team * t + hud_rupee_frame), rupee);
        drawIcon(origin.x, y, iw, ih, rupee);
        bindSheet(TextureId::fonts);
        char score[8];
        std::snprintf(score, sizeof score, "x%d", static_cast<int>(status.hud_scores[t]));
        drawText(score, origin.x + iw, y);
    }

    for (int t = 0; t < team_count; ++t) {
        const Team& team = teams[t];
        const BlockOrigin origin = blockOrigin(t, w, h, gw);
        const float y = origin.y - 4 * gh;
        // A team without a link at its view index shows no icon, only its count.
        if (team.view_link < team.links.size()) {
            bindSheet(team.links[team.view_link].texture);
            FrameCoords icon;  // the four link sheets share one frame table
            getFrameCoords(TextureId::blue_link, link_icon_frame, icon);
            drawIcon(origin.x, y, iw, ih, icon);
        }
        bindSheet(TextureId::fonts);
        char count[8];
        std::snprintf(count, sizeof count, "x%u", static_cast<unsigned>(team.link_count));
        drawText(count, origin.x + gw + 10, y);
    }

    // "Time" and the clock stand in the right strip, a third of the way down.
    drawText("Time", units_across * w - 10 * gw, -360 * h + ih);
    drawText(clockText(status.time_left).c_str(), units_across * w - 11 * gw + iw,
             -360 * h - 1.5f * ih);

    drawMinimap(view.zoom, view.room_col, view.room_row);

    // The side panels: one backdrop frame, upside down on the left and mirrored on the right,
    // blended over the map and lying behind everything else of the panel.
    bindSheet(TextureId::fonts);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    FrameCoords backdrop;
    getFrameCoords(TextureId::fonts, backdrop_frame, backdrop);
    const float top = panel_overhang;
    const float bottom = -units_down * h - panel_overhang;
    const float left_inner = -view.left / panel_fraction;
    const float right_inner = units_across * w - view.right / panel_fraction;
    const float right_outer = units_across * w + panel_overhang;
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

    const char* prompt = status.state == GameState::paused  ? paused_prompt
                         : status.state == GameState::ready ? ready_prompt
                                                            : nullptr;
    // Both prompts are 28 glyphs: their bottom edge lies on the middle line of the view.
    if (prompt != nullptr) drawText(prompt, -view.left - 270 * w, -units_down / 2 * h + gh);

    view = saved;
    view.update(true);
}
