#pragma once
// Shared by the assets tests: the fixtures folder as the assets root, a probe component, the log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine::AssetsTest {

/// What each probe saw when it woke: its value, and the value its target had loaded by then.
struct AwakeRecord {
    std::string path;
    int value;
    int targetValue;  ///< -1 without a target
};
inline std::vector<AwakeRecord> g_awake;

class Probe : public Component {
public:
    void LoadFields(const Fields& f) override {
        f.Read("value", value);
        f.Read("label", label);
        f.Read("list", list);
        target = f.Has("target") ? f.Object("target") : nullptr;
    }
    void Awake() override {
        const Probe* t = target ? target->GetComponent<Probe>() : nullptr;
        g_awake.push_back({gameObject().Path(), value, t ? t->value : -1});
    }
    int value = 0;
    std::string label;
    std::vector<int> list;
    GameObject* target = nullptr;
};

struct AssetsFixture : ::testing::Test {
    World world;
    std::vector<std::string> errors;

    std::string oldRoot;

    void SetUp() override {
        oldRoot = Resources::Root();
        Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
        Assets::Clear();
        ComponentRegistry::Global().Add<Probe>("Probe");
        ComponentRegistry::Global().Add<Probe>("AProbe");
        RegisterAssetsComponents(ComponentRegistry::Global());
        g_awake.clear();
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Assets::Clear();
        for (const char* name : {"Probe", "AProbe", "Model"}) ComponentRegistry::Global().Remove(name);
        Resources::SetRoot(oldRoot);
    }
    /// True when some error line contains every one of the pieces.
    bool Logged(std::initializer_list<std::string_view> pieces) const {
        for (const auto& e : errors) {
            bool all = true;
            for (auto p : pieces) all = all && e.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string AllErrors() const {
        std::string s;
        for (const auto& e : errors) s += e + "\n";
        return s;
    }
};

}  // namespace Engine::AssetsTest
