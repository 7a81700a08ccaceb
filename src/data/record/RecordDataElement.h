#pragma once
/// One record of the record table: an int or a list of ints with optional bounds, a decimal text kept ready
/// for the screens, and a changed mark that decides whether Save writes it. Sums saturate at the int
/// limits before the bounds apply, so a counter never wraps around.
#include "data/record/RecordDataConfig.h"
#include "data/types/RecordDataType.h"
#include "frame/text/SpeedString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Prefs;
}

namespace CustomGame {

class RecordDataElement {
public:
    virtual ~RecordDataElement() = default;

    /// The screens' text: an int record's decimal cache, a persisted list's stored form; allocates nothing.
    virtual std::string_view GetStringValue() const = 0;
    /// Writes the record when it is kept between app starts and has changed.
    virtual void Save() = 0;
    /// Takes the stored value when there is one, else the initial value.
    virtual void Init() = 0;
    /// Back to the initial value, stored at once when persisted.
    virtual void Reset() = 0;

    const std::string& ValueName() const { return m_valueName; }
    RecordDataValueType ValueType() const { return m_valueType; }
    RecordDataType DataType() const { return m_dataType; }
    bool NeedPersisted() const { return m_needPersisted; }
    bool ValueChanged() const { return m_valueChanged; }

protected:
    /// `dataType` is the slot that the record's name maps to.
    RecordDataElement(const RecordDataConfigElement& config, RecordDataType dataType, Engine::Prefs& prefs);
    /// The bounds of the record applied to a widened value: the maximum first, then the minimum, so a minimum
    /// above the maximum wins. Values outside int saturate first.
    int Clamp(long long value, int minValue, int maxValue) const;

    std::string m_valueName;
    RecordDataValueType m_valueType;
    RecordDataType m_dataType;
    bool m_needPersisted;
    bool m_hasLowerBound;
    bool m_hasUpperBound;
    bool m_valueChanged = false;
    bool m_hasStringCache = false;
    std::unique_ptr<SpeedString> m_stringValue;  ///< The screens' text; null when the record keeps none.
    Engine::Prefs& m_prefs;
};

class RecordDataIntElement final : public RecordDataElement {
public:
    RecordDataIntElement(const RecordDataConfigElement& config, RecordDataType dataType, Engine::Prefs& prefs);

    int Value() const { return m_value; }
    /// Stores, clamps, refreshes the text and marks the record changed.
    void SetValue(int value);
    void AddValue(int addValue);

    std::string_view GetStringValue() const override;
    void Save() override;
    void Init() override;
    void Reset() override;

private:
    void Store(long long value);
    void RefreshText();

    int m_initValue;
    int m_maxValue;
    int m_minValue;
    int m_value;
};

class RecordDataIntArrayElement final : public RecordDataElement {
public:
    /// Indices of GetValue below 0: the smallest element, the largest, and their sum.
    static constexpr int kMinIndex = -3;
    static constexpr int kMaxIndex = -2;
    static constexpr int kSumIndex = -1;

    RecordDataIntArrayElement(const RecordDataConfigElement& config, RecordDataType dataType, Engine::Prefs& prefs);

    /// An element, or with -3 / -2 / -1 the smallest, largest or (saturated) sum. Any other index logs and
    /// yields the initial value.
    int GetValue(int index) const;
    /// On a valid index the element changes and is clamped; otherwise logs and changes nothing. The record
    /// is marked changed in both cases.
    void AddValue(int index, int addValue);
    void SetValue(int index, int value);
    int ElementNum() const { return m_elementNum; }

    std::string_view GetStringValue() const override;
    void Save() override;
    void Init() override;
    void Reset() override;

private:
    bool IsElementIndex(int index) const { return index >= 0 && index < m_elementNum; }
    void SerializeData();
    void DeserializeData(std::string_view stored);

    std::vector<int> m_valueArray;
    int m_elementInitValue;
    int m_elementMaxValue;
    int m_elementMinValue;
    int m_elementNum;
    int m_elementLength;
};

}  // namespace CustomGame
