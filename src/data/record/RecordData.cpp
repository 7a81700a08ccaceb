/*
 * Holds one record object per record type in a fixed array and forwards reads, changes and saving
 * to them. The constructor fills each slot from the configuration or throws, which is why later
 * code uses the slots without null checks. Int and list records share the array, and a checked
 * cast picks the right kind on access.
 */
#include "data/record/RecordData.h"

#include "data/consts/GlobalStringConst.h"
#include "frame/startup/ClassFactory.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace CustomGame {

RecordData::RecordData(const RecordDataConfig& config, Engine::Prefs& prefs, bool debugAllUnlock) : m_config(config) {
    for (const RecordDataConfigElement& element : m_config.ConfigElementList) {
        const RecordDataType type = GlobalStringConst::RecordDataTypeDic.At(element.ValueName);
        auto& slot = m_dataArray[static_cast<std::size_t>(type)];
        // Without this test a second entry of the same name would silently replace the first
        // record.
        if (slot) throw std::runtime_error(fmt::format("record {} is configured twice", element.ValueName));
        slot = ClassFactory::CreateRecordDataElement(element, type, prefs);
    }
    // Catches records that the configuration leaves out, and names the first one in table order.
    for (int i = 0; i < kCount; ++i) {
        if (!m_dataArray[static_cast<std::size_t>(i)]) {
            throw std::runtime_error(
                fmt::format("record {} is not configured", EnumName(static_cast<RecordDataType>(i))));
        }
    }
    // Must follow the checks above, because it needs the coin record's slot to be filled. The
    // amount goes through the record's bounds, so a configured maximum below 1000000 wins.
    if (debugAllUnlock) SetGlobalCoinNum(1000000);
}

// A negative type becomes a very large index in the cast, so at() rejects it too.
RecordDataElement& RecordData::GetDataElement(RecordDataType type) const {
    return *m_dataArray.at(static_cast<std::size_t>(type));
}

RecordDataIntElement& RecordData::IntElement(RecordDataType type) const {
    return dynamic_cast<RecordDataIntElement&>(GetDataElement(type));
}

RecordDataIntArrayElement& RecordData::ArrayElement(RecordDataType type) const {
    return dynamic_cast<RecordDataIntArrayElement&>(GetDataElement(type));
}

int RecordData::GlobalCoinNum() const {
    return IntElement(RecordDataType::GlobalCoinNum).Value();
}
void RecordData::SetGlobalCoinNum(int value) {
    IntElement(RecordDataType::GlobalCoinNum).SetValue(value);
}

int RecordData::GetIntValue(RecordDataType type) const {
    return IntElement(type).Value();
}
int RecordData::GetIntArrayValue(RecordDataType type, int index) const {
    return ArrayElement(type).GetValue(index);
}
void RecordData::AddValue(RecordDataType type, int addValue) {
    IntElement(type).AddValue(addValue);
}
// The number of arguments picks the kind: AddValue(type, 5) adds 5 to an int record,
// AddValue(type, 2, 5) adds 5 to element 2 of a list.
void RecordData::AddValue(RecordDataType type, int index, int addValue) {
    ArrayElement(type).AddValue(index, addValue);
}
void RecordData::SetValue(RecordDataType type, int value) {
    IntElement(type).SetValue(value);
}
void RecordData::SetValue(RecordDataType type, int index, int value) {
    ArrayElement(type).SetValue(index, value);
}

void RecordData::Save() {
    for (auto& element : m_dataArray) element->Save();
}

void RecordData::Reset() {
    for (auto& element : m_dataArray) element->Reset();
}

void RecordData::ResetUnPersistedData() {
    for (auto& element : m_dataArray) {
        // Persisted records are left out because their Init would reload the stored value and drop
        // changes not yet saved.
        if (!element->NeedPersisted()) element->Init();
    }
}

}  // namespace CustomGame
