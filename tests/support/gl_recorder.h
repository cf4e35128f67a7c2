// Records the OpenGL calls of the game's own drawing code. Test executables whose file name
// ends in _gl_test.cpp link this in place of the real functions, so drawing can be checked
// call by call without a window or a context.
#pragma once

#include <string>
#include <vector>

struct GlCall {
    std::string name;          // such as "glVertex3f"
    std::vector<double> args;  // the arguments in order, widened to double
};

std::vector<GlCall>& glCalls();
void clearGlCalls();

// The calls of one name, in order.
std::vector<GlCall> glCallsNamed(const std::string& name);

// One quad as drawn between glBegin(GL_QUADS) and glEnd: four vertices (x, y, z) and the
// texture coordinates (s, t) set before each.
struct RecordedVertex {
    double x, y, z, s, t;
};
using RecordedQuad = std::vector<RecordedVertex>;
// Every group of four vertices inside glBegin/glEnd pairs, in order.
std::vector<RecordedQuad> recordedQuads();
