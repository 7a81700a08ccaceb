#include "frame/startup/ClassFactory.h"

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

}  // namespace CustomGame
