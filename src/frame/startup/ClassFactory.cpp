#include "frame/startup/ClassFactory.h"

#include "data/record/RecordDataElement.h"
#include "frame/messages/EventArgs.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPackage.h"

namespace CustomGame {

std::unique_ptr<PrefabPackage> ClassFactory::CreatePrefabPackage(PrefabElement& element) {
    return std::make_unique<DefaultPrefabPackage>(element);
}

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    return CustomGame::CreateRecyclableEventArgs(message);
}

std::unique_ptr<BaseManager> ClassFactory::CreateBaseManager(BaseManagerType) {
    return nullptr;
}

std::unique_ptr<RecordDataElement> ClassFactory::CreateRecordDataElement(const RecordDataConfigElement& config,
                                                                         RecordDataType type, Engine::Prefs& prefs) {
    if (config.ValueType == RecordDataValueType::IntArrayValue) {
        return std::make_unique<RecordDataIntArrayElement>(config, type, prefs);
    }
    return std::make_unique<RecordDataIntElement>(config, type, prefs);
}

}  // namespace CustomGame
