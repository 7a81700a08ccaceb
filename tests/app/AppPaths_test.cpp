/*
 * Checks which save folder is chosen under different environments, and that the assets are found
 * from any working folder.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace CustomGame {
namespace {

/// Sets an environment variable for one scope.
struct Env {
    std::string name, old;
    bool had;
    // The old value is copied before the change, since setenv or unsetenv may invalidate what
    // getenv returned. The flag tells an unset variable from one set to an empty string, which
    // must be restored differently.
    Env(const char* n, const char* value) : name(n), had(std::getenv(n) != nullptr) {
        if (had) old = std::getenv(n);
        if (value)
            ::setenv(n, value, 1);
        else
            ::unsetenv(n);
    }
    ~Env() {
        if (had)
            ::setenv(name.c_str(), old.c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

TEST(AppPaths, TheSaveFollowsXdgDataHomeWhenItIsAbsolute) {
    Env home("HOME", "/home/player");
    {
        Env xdg("XDG_DATA_HOME", "/data/player");
        EXPECT_EQ(AppPaths::DefaultSaveFolder(), "/data/player/varrolin");
    }
    {
        Env xdg("XDG_DATA_HOME", "relative/data");  // not absolute: ignored, as the XDG rules say
        EXPECT_EQ(AppPaths::DefaultSaveFolder(), "/home/player/.local/share/varrolin");
    }
    Env xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(AppPaths::DefaultSaveFolder(), "/home/player/.local/share/varrolin");
}

TEST(AppPaths, AssetsAreFoundWhateverTheWorkingFolder) {
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const auto found = AppPaths::FindAssets("");
    // Put back before the assertions: a failing ASSERT_TRUE returns from the test and would leave
    // later tests running in the root folder.
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::is_directory(*found));
    EXPECT_FALSE(AppPaths::FindAssets("/no/such/assets"));
    // A given folder that exists is expected back unchanged.
    EXPECT_EQ(AppPaths::FindAssets(VARROLIN_TEST_FIXTURES).value_or(""), VARROLIN_TEST_FIXTURES);
}

}  // namespace
}  // namespace CustomGame
