#pragma once
/// The record table: the 51 counters that runs write, missions watch, screens show and the hub spends
/// from. The coin balance is the record GlobalCoinNum. Lifetime totals persist; their per-run twins go back
/// to their initial values at every run start (ResetUnPersistedData).
#include "data/Data.h"
#include "data/record/RecordDataConfig.h"
#include "data/record/RecordDataElement.h"
#include "data/types/RecordDataType.h"
#include "frame/debug/DebugConst.h"

#include <array>
#include <memory>

namespace Engine {
class Prefs;
}

namespace CustomGame {

class RecordData : public Data {
public:
    /// Makes one element per configured record and loads the persisted ones from `prefs`. Throws
    /// std::out_of_range for a name that is no record, std::runtime_error when a record is configured twice
    /// or not at all. With `debugAllUnlock` the coin balance starts at 1000000.
    RecordData(const RecordDataConfig& config, Engine::Prefs& prefs, bool debugAllUnlock = DebugConst::DebugAllUnlock);

    int GlobalCoinNum() const;
    void SetGlobalCoinNum(int value);

    /// The record object. An index outside the table throws std::out_of_range.
    RecordDataElement& GetDataElement(RecordDataType type) const;

    /// Int operations on a list record, or list operations on an int record, throw std::bad_cast.
    int GetIntValue(RecordDataType type) const;
    int GetIntArrayValue(RecordDataType type, int index) const;
    void AddValue(RecordDataType type, int addValue);
    void AddValue(RecordDataType type, int index, int addValue);
    void SetValue(RecordDataType type, int value);
    void SetValue(RecordDataType type, int index, int value);

    /// Save / Reset of every record in table order.
    void Save() override;
    void Reset() override;
    /// Init of every record that is not kept between app starts; at each run start and restart.
    void ResetUnPersistedData();

    const RecordDataConfig& Config() const { return m_config; }

private:
    RecordDataIntElement& IntElement(RecordDataType type) const;
    RecordDataIntArrayElement& ArrayElement(RecordDataType type) const;

    static constexpr int kCount = static_cast<int>(RecordDataType::RecordDataTypeCount);
    std::array<std::unique_ptr<RecordDataElement>, kCount> m_dataArray;
    RecordDataConfig m_config;
};

}  // namespace CustomGame
