/*
 * Binds component classes of the screens to the strings under which the registry knows them, in
 * one call on the registry passed in. Nothing is created here: each line only pairs a C++ type
 * with its name. A component class added to the screens needs its own line here to be known by
 * name through this table.
 */
#include "ui/RegisterUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/UiEventController.h"
#include "ui/UiManager.h"
#include "ui/buttons/UiButtonEvent.h"
#include "ui/hub/ListEntryTap.h"
#include "ui/labels/CoinBalanceLabel.h"
#include "ui/labels/LabelComponents.h"
#include "ui/layout/AutoOffset.h"
#include "ui/layout/ScrollView.h"
#include "ui/loading/LoaddingUfo.h"
#include "ui/party/MainPartyLayer.h"
#include "ui/run/GamePanels.h"

namespace CustomGame {

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    // The string is written out by hand and does not follow the class name, so renaming a class in
    // C++ leaves the registered name as it was. Change a string only together with the data that
    // uses it.
    registry.Add<UiManager>("UiManager");
    registry.Add<UIEventController>("UIEventController");
    registry.Add<LayerEventController>("LayerEventController");
    registry.Add<AutoCreateDynamicLabel>("AutoCreateDynamicLabel");
    registry.Add<AutoCreateStaticLabel>("AutoCreateStaticLabel");
    registry.Add<AutoCreateTutorialMessageLabel>("AutoCreateTutorialMessageLabel");
    registry.Add<AutoCreateSimpleUiStaticLabel>("AutoCreateSimpleUiStaticLabel");
    registry.Add<CoinBalanceLabel>("CoinBalanceLabel");
    registry.Add<UiButtonEvent>("UiButtonEvent");
    registry.Add<SimpleUiButtonEvent>("SimpleUiButtonEvent");
    registry.Add<AutoOffset>("AutoOffset");
    registry.Add<AutoScale>("AutoScale");
    registry.Add<BoxColliderAdaptive>("BoxColliderAdaptive");
    registry.Add<CenterOnChild>("CenterOnChild");
    registry.Add<CenterOnChildElement>("CenterOnChildElement");
    // The doubled d belongs to the registered name as well as to the class, so lookups have to
    // spell it the same way.
    registry.Add<LoaddingUfo>("LoaddingUfo");
    registry.Add<ListEntryTap>("ListEntryTap");
    registry.Add<SubLayerEventController>("SubLayerEventController");
    registry.Add<GameIconPanel>("GameIconPanel");
    registry.Add<GameScoreMenuPanel>("GameScoreMenuPanel");
    registry.Add<GameRecordPanel>("GameRecordPanel");
    registry.Add<GameMessagePanel>("GameMessagePanel");
    registry.Add<GameAbilityPanel>("GameAbilityPanel");
}

}  // namespace CustomGame
