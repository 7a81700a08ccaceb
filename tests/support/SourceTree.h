#pragma once
// Where the source tree is, for tests that read the shipped assets: the fixtures folder that the build names
// sits at tests/fixtures of the source tree.
#include <string>

namespace CustomGame::Testing {

/// The repository's root folder.
inline std::string SourceRoot() {
    std::string root = VARROLIN_TEST_FIXTURES;
    root.resize(root.rfind("/tests/fixtures"));
    return root;
}

/// The shipped assets folder.
inline std::string ShippedAssetsRoot() {
    return SourceRoot() + "/assets";
}

}  // namespace CustomGame::Testing
