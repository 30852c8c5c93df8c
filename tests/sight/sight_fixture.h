#pragma once
// A scratch folder per test and the source tree's content, for the tests that ride shipped
// levels headless and look at them through the game's camera maths.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/app_fixture.h"

namespace bc::app::test {

class SightTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = std::filesystem::temp_directory_path() /
                  (std::string("bc-sight-") + info->test_suite_name() + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override { std::filesystem::remove_all(scratch); }

    std::filesystem::path scratch;
};

}  // namespace bc::app::test
