#include "app/playtest/UiValues.h"

#include <gtest/gtest.h>

#include "../../ui/UiTestWorld.h"
#include "app/playtest/ValueRegistry.h"
#include "engine/widgets/WidgetLabel.h"

namespace CustomGame::Playtest {
namespace {

TEST(UiValues, LayersReadAsShownAndLabelsByNameOrPathEnd) {
    Testing::UiWorld w;
    ValueRegistry registry;
    AddUiValues(registry);
    Engine::GameObject& loading = w.LayerObject("LoadingLayer", false);
    w.world.CreateObject("Tip", &loading).AddComponent<Engine::WidgetLabel>().SetText("hello");
    w.ui->Config.LayerList = {{"Loading", UiLayerType::LoadingLayer, &loading, false}};
    w.ui->FirstInit();
    w.Frame();  // the wall clock is read from the frame
    EXPECT_EQ(registry.Read("layer.LoadingLayer"), "0");
    EXPECT_EQ(registry.Read("layer.MainLayer"), "0");  // no such layer built: not shown
    EXPECT_EQ(registry.Read("layer.NoSuchLayer"), std::nullopt);
    w.ui->ShowLayer(UiLayerType::LoadingLayer);
    EXPECT_EQ(registry.Read("layer.LoadingLayer"), "1");
    w.Frame();
    EXPECT_EQ(registry.Read("text.Tip"), "");  // the loading screen empties its tip when it opens
    EXPECT_EQ(registry.Read("text.LoadingLayer/Tip"), registry.Read("text.Tip"));
    EXPECT_EQ(registry.Read("text.NoSuchObject"), std::nullopt);
    EXPECT_EQ(registry.Read("text.LoadingLayer"), std::nullopt);  // no label there
}

}  // namespace
}  // namespace CustomGame::Playtest
