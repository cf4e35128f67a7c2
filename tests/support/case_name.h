// The name generator of a table of cases whose rows carry a name: each instance of the test is
// called after its row, so that a failure says which row broke.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return std::string(row.param.name);
    }
};
