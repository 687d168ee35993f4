// Each kept case of a fuzz target through the target's entry point, so that an input that once broke it is
// tried in every build, with any compiler. A case that breaks it stops the test program.

#include "entry_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace scenario::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> kept_cases() {
    std::vector<fs::path> cases;
    for (const fs::directory_entry& file : fs::directory_iterator(CASES_DIRECTORY))
        cases.push_back(file.path());
    std::ranges::sort(cases);
    return cases;
}

// The case's file name as a test's name, which may hold only letters, digits and underscores.
std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.filename().string();
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

class FuzzCase : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzCase, RunsThroughTheEntryPoint) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::string input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    run_one_input(input);
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzCase, testing::ValuesIn(kept_cases()), test_name);

}  // namespace
}  // namespace scenario::fuzz
