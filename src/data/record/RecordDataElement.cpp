/*
 * Keeps the value of a single record, as an int or a list of ints, and moves it to and from the
 * preferences store under the record's name. Construction ends with Init, which loads a stored
 * value or falls back to the initial one. Changes then stay in memory, clamped and marked, until
 * Save writes them, while Reset writes the initial value at once. An int is stored as a number and
 * a list as comma-separated text, so the two kinds handle their text differently.
 */
#include "data/record/RecordDataElement.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace CustomGame {
namespace {

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// Brings a wide result back to int without wrapping: 2147483648 becomes 2147483647.
int Saturate(long long value) {
    return static_cast<int>(std::clamp(value, kIntMin, kIntMax));
}

/// Room for the longest int, "-2147483648".
constexpr int kIntTextLength = 11;

}  // namespace

// The store is kept by reference, so it must live longer than the record.
RecordDataElement::RecordDataElement(const RecordDataConfigElement& config, RecordDataType dataType,
                                     Engine::Prefs& prefs)
    : m_valueName(config.ValueName),
      m_valueType(config.ValueType),
      m_dataType(dataType),
      m_needPersisted(config.NeedPersisted),
      m_hasLowerBound(config.HasLowerBound),
      m_hasUpperBound(config.HasUpperBound),
      m_prefs(prefs) {}

// With both bounds on and a range of 0 to 100, 150 gives 100 and -5 gives 0. With a bound's flag
// off, its configured limit is ignored here.
int RecordDataElement::Clamp(long long value, int minValue, int maxValue) const {
    int result = Saturate(value);
    if (m_hasUpperBound && result > maxValue) result = maxValue;
    if (m_hasLowerBound && result < minValue) result = minValue;
    return result;
}

// --- int record ---

RecordDataIntElement::RecordDataIntElement(const RecordDataConfigElement& config, RecordDataType dataType,
                                           Engine::Prefs& prefs)
    : RecordDataElement(config, dataType, prefs),
      m_initValue(config.ElementInitValue),
      m_maxValue(config.ElementMaxValue),
      m_minValue(config.ElementMinValue),
      m_value(config.ElementInitValue) {
    m_hasStringCache = config.HasStringCache;
    // The buffer has to exist before Init below, which writes the first text into it. A configured
    // length under 11 is raised so that each int fits.
    if (m_hasStringCache)
        m_stringValue = std::make_unique<SpeedString>(std::max(config.ElementMaxLength, kIntTextLength));
    Init();
}

// The one path for changes by SetValue and AddValue, so value, text and mark stay in step. The
// mark is set even if the value ends up the same.
void RecordDataIntElement::Store(long long value) {
    m_value = Clamp(value, m_minValue, m_maxValue);
    RefreshText();
    m_valueChanged = true;
}

void RecordDataIntElement::SetValue(int value) {
    Store(value);
}
void RecordDataIntElement::AddValue(int addValue) {
    // Widened before the addition, because overflow of a plain int sum is undefined behaviour.
    Store(static_cast<long long>(m_value) + addValue);
}

void RecordDataIntElement::RefreshText() {
    if (!m_stringValue) return;
    m_stringValue->Clear();
    m_stringValue->Append(m_value);
}

std::string_view RecordDataIntElement::GetStringValue() const {
    if (!m_stringValue) {
        Engine::Log::Warning("{} no string cache", m_valueName);
        return {};
    }
    return m_stringValue->View();
}

void RecordDataIntElement::Init() {
    m_value = m_initValue;
    if (m_needPersisted && m_prefs.HasKey(m_valueName)) {
        // Only a damaged store holds a value outside the record's bounds (a negative balance, say): it is
        // brought back within them.
        const int stored = m_prefs.GetInt(m_valueName, m_initValue);
        // With a lower bound of 0, a stored -20 loads as 0. The record is not marked changed by
        // this, so the store keeps -20 until a later change is saved or the record is reset.
        m_value = Clamp(stored, m_minValue, m_maxValue);
        if (m_value != stored)
            Engine::Log::Warning("{}: stored value {} is out of bounds; it loads as {}", m_valueName, stored, m_value);
    }
    RefreshText();
}

void RecordDataIntElement::Save() {
    // An unchanged record costs no write. Records that are not persisted just lose their mark.
    if (m_needPersisted && m_valueChanged) m_prefs.SetInt(m_valueName, m_value);
    m_valueChanged = false;
}

void RecordDataIntElement::Reset() {
    m_value = m_initValue;
    if (m_needPersisted) m_prefs.SetInt(m_valueName, m_value);
    RefreshText();
    m_valueChanged = false;
}

// --- list record ---

RecordDataIntArrayElement::RecordDataIntArrayElement(const RecordDataConfigElement& config, RecordDataType dataType,
                                                     Engine::Prefs& prefs)
    : RecordDataElement(config, dataType, prefs),
      m_valueArray(static_cast<std::size_t>(std::max(config.ElementNum, 0)), config.ElementInitValue),
      m_elementInitValue(config.ElementInitValue),
      m_elementMaxValue(config.ElementMaxValue),
      m_elementMinValue(config.ElementMinValue),
      m_elementNum(std::max(config.ElementNum, 0)),
      m_elementLength(config.ElementMaxLength) {
    if (m_needPersisted) {
        // Each element gets room for its digits and one comma: three elements reserve 3 * 12 = 36
        // characters, and the longest text needs 35. Lists that are not persisted have no buffer.
        m_stringValue = std::make_unique<SpeedString>(m_elementNum * (std::max(m_elementLength, kIntTextLength) + 1));
    }
    Init();
}

// The special indices are negative, so they never collide with an element. For the values 3, 9, 4,
// index -3 gives 3, -2 gives 9 and -1 gives 16. An empty list gives a sum of 0 and the configured
// minimum for the other two.
int RecordDataIntArrayElement::GetValue(int index) const {
    if (IsElementIndex(index)) return m_valueArray[static_cast<std::size_t>(index)];
    switch (index) {
        case kSumIndex: {
            // Summed in a wider type so that large elements cannot overflow before the result is
            // saturated.
            long long sum = 0;
            for (int value : m_valueArray) sum += value;
            return Saturate(sum);
        }
        case kMaxIndex: {
            int largest = m_elementMinValue;
            for (int value : m_valueArray) largest = std::max(largest, value);
            return largest;
        }
        case kMinIndex:
            if (m_valueArray.empty()) return m_elementMinValue;
            return *std::min_element(m_valueArray.begin(), m_valueArray.end());
        default:
            Engine::Log::Error("{} get value out of index", m_valueName);
            return m_elementInitValue;
    }
}

void RecordDataIntArrayElement::AddValue(int index, int addValue) {
    if (IsElementIndex(index)) {
        int& element = m_valueArray[static_cast<std::size_t>(index)];
        element = Clamp(static_cast<long long>(element) + addValue, m_elementMinValue, m_elementMaxValue);
    } else {
        Engine::Log::Error("{}/{} add value out of index", index, m_valueName);
    }
    m_valueChanged = true;
}

void RecordDataIntArrayElement::SetValue(int index, int value) {
    if (IsElementIndex(index)) {
        m_valueArray[static_cast<std::size_t>(index)] = Clamp(value, m_elementMinValue, m_elementMaxValue);
    } else {
        Engine::Log::Error("{} set value out of index", m_valueName);
    }
    m_valueChanged = true;
}

// The text dates from the last Init, Save or Reset; changing an element does not rebuild it.
std::string_view RecordDataIntArrayElement::GetStringValue() const {
    return m_stringValue ? m_stringValue->View() : std::string_view{};
}

// Writes the values 5, 0, 12 as "5,0,12", the form that DeserializeData reads back.
void RecordDataIntArrayElement::SerializeData() {
    if (!m_stringValue) return;
    m_stringValue->Clear();
    for (std::size_t i = 0; i < m_valueArray.size(); ++i) {
        if (i > 0) m_stringValue->Append(",");
        m_stringValue->Append(m_valueArray[i]);
    }
}

void RecordDataIntArrayElement::DeserializeData(std::string_view stored) {
    // Filling first gives a value to elements that the text lacks or spoils. With four elements
    // and an initial value of 0, "7,x,9" loads as 7, 0, 9, 0. Numbers beyond the list's length are
    // ignored.
    std::fill(m_valueArray.begin(), m_valueArray.end(), m_elementInitValue);
    std::string_view rest = stored;
    for (std::size_t i = 0; i < m_valueArray.size() && !rest.empty(); ++i) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        int value = 0;
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        // The second test demands that the whole part was used: "12a" parses as 12 but stops early
        // and is refused. An empty part or a number too large for int fails the first test.
        if (result.ec == std::errc() && result.ptr == part.data() + part.size()) {
            m_valueArray[i] = Clamp(value, m_elementMinValue, m_elementMaxValue);
            if (m_valueArray[i] != value)
                Engine::Log::Warning("{}: stored element {} {} is out of bounds; it loads as {}", m_valueName, i, value,
                                     m_valueArray[i]);
        } else {
            Engine::Log::Warning("{}: stored element {} \"{}\" is not a number; it starts again at {}", m_valueName, i,
                                 part, m_elementInitValue);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

void RecordDataIntArrayElement::Init() {
    if (m_needPersisted && m_prefs.HasKey(m_valueName)) {
        // The stored text is parsed as read; the screens' text is then rebuilt from the values, so a
        // stored text longer than the buffer loses nothing.
        DeserializeData(m_prefs.GetString(m_valueName));
        SerializeData();
    } else {
        std::fill(m_valueArray.begin(), m_valueArray.end(), m_elementInitValue);
        SerializeData();
    }
}

void RecordDataIntArrayElement::Save() {
    if (!m_needPersisted || !m_valueChanged) return;
    // The text must be rebuilt before it is written, since changes touch only the values. The
    // buffer is there because persisted lists create one in the constructor.
    SerializeData();
    m_prefs.SetString(m_valueName, m_stringValue->View());
    m_valueChanged = false;
}

void RecordDataIntArrayElement::Reset() {
    if (m_needPersisted) {
        std::fill(m_valueArray.begin(), m_valueArray.end(), m_elementInitValue);
        SerializeData();
        // Has to happen before Init below, which reads the store again and would otherwise bring
        // the old values back. A list that is not persisted skips this block, and Init alone
        // refills it.
        m_prefs.SetString(m_valueName, m_stringValue->View());
        m_valueChanged = false;
    }
    Init();
}

}  // namespace CustomGame
