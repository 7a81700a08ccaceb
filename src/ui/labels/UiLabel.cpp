/*
 * Draws localized texts on widgets, fetching the current text bank at each redraw so that the same
 * call serves a language change. Static and tutorial labels look up one text and set it. A dynamic
 * label is first checked and read from its fields, then keeps typed placeholder values that
 * callers store one by one, and Update joins them with the fixed texts in a single buffer. Storing
 * a value leaves the widget as it was until Update runs.
 */
#include "ui/labels/UiLabel.h"

#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/WidgetLabel.h"
#include "frame/startup/EnumFields.h"

namespace CustomGame {

const LocalizationDataElement& CurTextBank() {
    return LocalizationManager::Instance().CurTextBank();
}

void UiStaticLabel::UpdateLanguage() {
    // The handle is resolved at each redraw, and a null widget skips the lookup and the set.
    if (Engine::WidgetLabel* label = m_label.Get())
        label->SetText(CurTextBank().GetStaticLabelText(m_staticTextType), true);
}

void UiTutorialMessageLabel::UpdateLanguage() {
    if (Engine::WidgetLabel* label = m_label.Get()) label->SetText(CurTextBank().GetTutorialMessage(m_index), true);
}

void SimpleUiStaticLabel::UpdateLanguage() {
    if (Engine::WidgetLabel* label = m_label.Get())
        label->SetText(CurTextBank().GetStaticLabelText(m_staticTextType), true);
}

namespace {
constexpr NamedValue<UiDynamicLabelTextType> kPlaceholderNames[] = {
    {UiDynamicLabelTextType::floatText, "floatText"},
    {UiDynamicLabelTextType::intText, "intText"},
    {UiDynamicLabelTextType::stringText, "stringText"},
    {UiDynamicLabelTextType::staticText, "staticText"},
};
}  // namespace

UiDynamicLabelConfig UiDynamicLabelConfig::FromFields(const Engine::Fields& fields) {
    UiDynamicLabelConfig config;
    fields.Read("StaticLabelTextKeyArray", config.StaticLabelTextKeyArray);
    std::vector<std::string> types;
    fields.Read("DynamicLabelTextTypeArray", types);
    // Types are kept in file order, since a placeholder's position is the index callers later pass
    // to UpdateDynamicLabel.
    for (const std::string& name : types) {
        bool known = false;
        for (const auto& row : kPlaceholderNames)
            if (row.name == name) config.DynamicLabelTextTypeArray.push_back(row.value), known = true;
        // An unknown name adds no entry, so the types after it would move down by one index.
        if (!known) fields.Error("DynamicLabelTextTypeArray", "\"" + name + "\" is not a placeholder type");
    }
    fields.Read("CacheLength", config.CacheLength);
    if (config.StaticLabelTextKeyArray.empty()) fields.Error("StaticLabelTextKeyArray", "needs at least one key");
    for (const std::string& key : config.StaticLabelTextKeyArray)
        if (!GlobalStringConst::StaticLabelTextDic.Contains(key))
            fields.Error("StaticLabelTextKeyArray", "\"" + key + "\" is not a text key");
    // Adding 1 on the left avoids subtracting from an unsigned size, which would wrap for an empty
    // key list. Three keys need two placeholders: 2 + 1 == 3.
    if (config.DynamicLabelTextTypeArray.size() + 1 != config.StaticLabelTextKeyArray.size())
        fields.Error("DynamicLabelTextTypeArray", "needs one placeholder fewer than keys");
    return config;
}

// The buffer takes its length from m_config because the parameter has been moved from by then.
// This relies on m_config being declared before m_labelStringCache, as members are initialized in
// declaration order.
UiDynamicLabel::UiDynamicLabel(Engine::WidgetLabel* label, UiDynamicLabelConfig config)
    : UiLabel(label), m_config(std::move(config)), m_labelStringCache(m_config.CacheLength) {
    for (const std::string& key : m_config.StaticLabelTextKeyArray)
        m_keyTypes.push_back(GlobalStringConst::StaticLabelTextDic.At(key));
    m_dynamicLabelTextElementArray.reserve(m_config.DynamicLabelTextTypeArray.size());
    // Until a caller stores something, a placeholder holds 0, an empty string or the Null text
    // type.
    for (UiDynamicLabelTextType type : m_config.DynamicLabelTextTypeArray)
        m_dynamicLabelTextElementArray.emplace_back(type);
}

// The characters are copied into the element, so the caller's buffer need not outlive the call.
void UiDynamicLabel::UpdateDynamicLabel(int i, std::string_view value) {
    if (i >= 0 && std::size_t(i) < m_dynamicLabelTextElementArray.size())
        m_dynamicLabelTextElementArray[std::size_t(i)].UpdateValue(std::string(value));
}
// Each overload fills the slot of its own C++ type, while Update reads just the slot named by the
// configured type. An int stored in a floatText placeholder therefore never shows; pass a float
// there.
void UiDynamicLabel::UpdateDynamicLabel(int i, int value) {
    if (i >= 0 && std::size_t(i) < m_dynamicLabelTextElementArray.size())
        m_dynamicLabelTextElementArray[std::size_t(i)].UpdateValue(value);
}
void UiDynamicLabel::UpdateDynamicLabel(int i, float value) {
    if (i >= 0 && std::size_t(i) < m_dynamicLabelTextElementArray.size())
        m_dynamicLabelTextElementArray[std::size_t(i)].UpdateValue(value);
}
void UiDynamicLabel::UpdateDynamicLabel(int i, UiStaticLabelTextType value) {
    if (i >= 0 && std::size_t(i) < m_dynamicLabelTextElementArray.size())
        m_dynamicLabelTextElementArray[std::size_t(i)].UpdateValue(value);
}

void UiDynamicLabel::Update() {
    // Clearing comes before the m_showNull test, so a label set to show nothing hands the widget
    // an empty text.
    m_labelStringCache.Clear();
    if (!m_showNull && !m_keyTypes.empty()) {
        const LocalizationDataElement& bank = CurTextBank();
        // The emptiness test above keeps this unsigned subtraction from wrapping.
        const std::size_t last = m_keyTypes.size() - 1;
        // Each pass adds a fixed text and the placeholder after it; the last fixed text follows
        // the loop. Keys A, B, C with the values 5 and 7 give A5B7C.
        for (std::size_t i = 0; i < last; ++i) {
            m_labelStringCache.Append(bank.GetStaticLabelText(m_keyTypes[i]));
            // With no placeholder at this index, the two fixed texts simply join.
            if (i >= m_dynamicLabelTextElementArray.size()) continue;
            const UiDynamicLabelTextElement& element = m_dynamicLabelTextElementArray[i];
            switch (element.Type) {
                case UiDynamicLabelTextType::intText:
                    m_labelStringCache.Append(element.GetIntValue());
                    break;
                case UiDynamicLabelTextType::floatText:
                    m_labelStringCache.Append(element.GetFloatValue());
                    break;
                case UiDynamicLabelTextType::stringText:
                    m_labelStringCache.Append(element.GetStringValue());
                    break;
                case UiDynamicLabelTextType::staticText:
                    // The element stores the text's type rather than its words, so this part
                    // changes language with the rest.
                    m_labelStringCache.Append(bank.GetStaticLabelText(element.GetStaticTypeValue()));
                    break;
            }
        }
        m_labelStringCache.Append(bank.GetStaticLabelText(m_keyTypes[last]));
    }
    // The widget takes the text without the buffer's NUL tail.
    if (Engine::WidgetLabel* label = m_label.Get()) label->SetText(m_labelStringCache.View(), true);
}

}  // namespace CustomGame
