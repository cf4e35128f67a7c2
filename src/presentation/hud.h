// The score panel's clock text, kept apart from the drawing so that it can be checked alone.
#pragma once

#include <string>

// The game clock as the score panel shows it: "m:ss" or "mm:ss" while a minute or more is
// left, "s.t" or "ss.t" below that; 100 minutes or more show as "99:59". time_left is in
// milliseconds and never negative.
std::string clockText(float time_left);
