/*
 * Checks what each creation function of the class factory answers for a key it has no entry for: a
 * default package, a null with or without a logged error, or an exception.
 */
#include "frame/startup/ClassFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../FrameWorld.h"
#include "data/record/RecordDataConfig.h"
#include "data/record/RecordDataElement.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPackage.h"
#include "ui/UiLayer.h"

namespace CustomGame {
namespace {

TEST(ClassFactory, KeysOutsideTheTablesYieldNoneOrTheDefaultKind) {
    Testing::FrameWorld w;
    const std::string oldRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
    PrefabElement element;
    Engine::GameObject& parent = w.world.CreateObject("Pool");
    // Init loads the prefab from the fixture assets, so the root is switched only around this call
    // and restored straight after.
    ASSERT_TRUE(element.Init("Prefab/Pool/Plain", parent.transform(), "plain", 0));
    Engine::Resources::SetRoot(oldRoot);
    EXPECT_NE(dynamic_cast<DefaultPrefabPackage*>(ClassFactory::CreatePrefabPackage(element).get()), nullptr);

    const int errors = Engine::Log::ErrorCount();
    EXPECT_EQ(ClassFactory::CreateBaseManager(BaseManagerType::BaseManagerTypeCount), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);  // the manager switch logs nothing

    RecordDataConfigElement config;
    config.ValueName = "GlobalCoinNum";
    // A value type the factory does not build: the answer is null and exactly one error is logged.
    config.ValueType = static_cast<RecordDataValueType>(2);
    auto prefs = Engine::MakeMemoryPrefs();
    EXPECT_EQ(ClassFactory::CreateRecordDataElement(config, RecordDataType::GlobalCoinNum, *prefs), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    // Only the value type differs from the failed call above, so that alone decides whether an
    // element is created.
    config.ValueType = RecordDataValueType::IntArrayValue;
    EXPECT_NE(ClassFactory::CreateRecordDataElement(config, RecordDataType::GlobalCoinNum, *prefs), nullptr);

    UiLayerConfig layer;
    layer.Type = static_cast<UiLayerType>(4);  // the value with no layer
    EXPECT_THROW(ClassFactory::CreateUiLayer(layer), std::out_of_range);
}

}  // namespace
}  // namespace CustomGame
