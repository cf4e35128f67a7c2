// The score panel's clock: minutes and seconds from a minute on, seconds and tenths below it,
// and 99:59 from 100 minutes on.
#include <gtest/gtest.h>

#include <string>

#include "presentation/hud.h"

namespace {

struct ClockCase {
    float time_left;  // milliseconds
    std::string text;
};

class Clock : public testing::TestWithParam<ClockCase> {};

TEST_P(Clock, ShowsTheTimeLeft) { EXPECT_EQ(clockText(GetParam().time_left), GetParam().text); }

// One tick as the team tick takes it: subtracted in double, stored in single precision.
float oneTickBefore(float time_left) {
    return static_cast<float>(time_left - 16.666666666666668);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, Clock,
    testing::Values(ClockCase{300000, "5:00"}, ClockCase{oneTickBefore(300000), "4:59"},
                    ClockCase{60000, "1:00"}, ClockCase{59999.9f, "59.9"},
                    ClockCase{9999, "9.9"}, ClockCase{0, "0.0"}, ClockCase{600000, "10:00"},
                    ClockCase{754500, "12:34"}, ClockCase{6000000, "99:59"},
                    ClockCase{5999999, "99:59"}, ClockCase{1e9f, "99:59"},
                    ClockCase{10000, "10.0"}, ClockCase{999, "0.9"}, ClockCase{99.9f, "0.0"},
                    ClockCase{3599999, "59:59"}));

}  // namespace
