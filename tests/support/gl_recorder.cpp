/*
 * Replaces the OpenGL entry points the game calls with C functions that add each call's name and
 * arguments, widened to double, to one list in this file. Tests read that list directly, by name,
 * or regrouped as quads. glGenTextures hands out texture names counting up from 1, and
 * glGetIntegerv answers the maximum texture size; these are the only two calls that write results
 * back. The list lives until clearGlCalls empties it, so a test clears it before the drawing it
 * checks.
 */
#include "support/gl_recorder.h"

#include <GL/gl.h>

#include <initializer_list>

namespace {

std::vector<GlCall> calls;

void record(const char* name, std::initializer_list<double> args) {
    calls.push_back(GlCall{name, std::vector<double>(args)});
}

// Not reset by clearGlCalls, so names keep rising across every test in the same executable.
GLuint next_texture_name = 1;

}  // namespace

std::vector<GlCall>& glCalls() { return calls; }

void clearGlCalls() { calls.clear(); }

std::vector<GlCall> glCallsNamed(const std::string& name) {
    std::vector<GlCall> named;
    for (const GlCall& call : calls) {
        if (call.name == name) named.push_back(call);
    }
    return named;
}

std::vector<RecordedQuad> recordedQuads() {
    std::vector<RecordedQuad> quads;
    // Vertices of the group that is still short of four; a glBegin drops a partial group, but a
    // glEnd does not.
    RecordedQuad current;
    // The last texture coordinates set, kept across glBegin so each vertex takes whichever came
    // before it: glTexCoord2d(0.25, 0.5) then glVertex3f(1, 2, 0) records {1, 2, 0, 0.25, 0.5}.
    double s = 0;
    double t = 0;
    for (const GlCall& call : calls) {
        if (call.name == "glTexCoord2d") {
            s = call.args[0];
            t = call.args[1];
        } else if (call.name == "glVertex3f") {
            current.push_back({call.args[0], call.args[1], call.args[2], s, t});
            if (current.size() == 4) {
                quads.push_back(current);
                current.clear();
            }
        } else if (call.name == "glBegin") {
            current.clear();
        }
    }
    return quads;
}

extern "C" {

void glAlphaFunc(GLenum func, GLclampf ref) { record("glAlphaFunc", {double(func), ref}); }
void glBegin(GLenum mode) { record("glBegin", {double(mode)}); }
void glBindTexture(GLenum target, GLuint texture) {
    record("glBindTexture", {double(target), double(texture)});
}
void glBlendFunc(GLenum s, GLenum d) { record("glBlendFunc", {double(s), double(d)}); }
void glClear(GLbitfield mask) { record("glClear", {double(mask)}); }
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    record("glClearColor", {r, g, b, a});
}
void glClearDepth(GLclampd depth) { record("glClearDepth", {depth}); }
void glDepthFunc(GLenum func) { record("glDepthFunc", {double(func)}); }
void glDisable(GLenum cap) { record("glDisable", {double(cap)}); }
void glEnable(GLenum cap) { record("glEnable", {double(cap)}); }
void glEnd() { record("glEnd", {}); }
void glGenTextures(GLsizei n, GLuint* textures) {
    record("glGenTextures", {double(n)});
    // With n = 2 on a fresh run, this writes the names 1 and 2.
    for (GLsizei i = 0; i < n; ++i) textures[i] = next_texture_name++;
}
// The one query the game makes: the largest texture, as llvmpipe reports it.
void glGetIntegerv(GLenum pname, GLint* params) {
    record("glGetIntegerv", {double(pname)});
    // Any other pname leaves *params as the caller set it.
    if (pname == GL_MAX_TEXTURE_SIZE) *params = 16384;
}
void glLoadIdentity() { record("glLoadIdentity", {}); }
void glMatrixMode(GLenum mode) { record("glMatrixMode", {double(mode)}); }
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    record("glOrtho", {l, r, b, t, n, f});
}
void glTexCoord2d(GLdouble s, GLdouble t) { record("glTexCoord2d", {s, t}); }
void glTexEnvi(GLenum target, GLenum pname, GLint param) {
    record("glTexEnvi", {double(target), double(pname), double(param)});
}
void glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                  GLenum format, GLenum type, const GLvoid*) {
    record("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h),
                            double(border), double(format), double(type)});
}
void glTexParameteri(GLenum target, GLenum pname, GLint param) {
    record("glTexParameteri", {double(target), double(pname), double(param)});
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { record("glVertex3f", {x, y, z}); }

}  // extern "C"
