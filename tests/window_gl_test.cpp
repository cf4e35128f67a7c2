// The fixed OpenGL state that the window set-up leaves for every draw routine, call by call.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/window.h"
#include "support/gl_recorder.h"

namespace {

TEST(FixedGlState, IsSetOnceInItsOrderWithItsValues) {
    clearGlCalls();
    setFixedGlState();
    const std::vector<GlCall> expected = {
        {"glClearColor", {0, 0, 0, 1}},        // opaque black
        {"glClearDepth", {60007.0}},
        {"glClear", {0x4100}},                  // colour and depth
        {"glDepthFunc", {0x0203}},              // less or equal
        {"glEnable", {0x0B71}},                 // depth test
        {"glEnable", {0x0DE1}},                 // 2D textures
        {"glAlphaFunc", {0x0204, 0.25098041f}}, // greater than 64/255
        {"glEnable", {0x0BC0}},                 // alpha test
        {"glDisable", {0x0BE2}},                // blending
        {"glBlendFunc", {0x0302, 0x0303}},      // source alpha, one minus source alpha
    };
    const std::vector<GlCall>& calls = glCalls();
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].name, expected[i].name) << "call " << i;
        EXPECT_EQ(calls[i].args, expected[i].args) << "call " << i << " " << expected[i].name;
    }
}

}  // namespace
