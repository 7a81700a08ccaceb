#pragma once
/// Localized labels: one text widget each, redrawn in the current language by the UI manager when the
/// language changes. A static label shows one common text; a dynamic label assembles fixed texts and typed
/// placeholders in one reusable buffer (redrawing allocates nothing) and hands the widget the buffer's own
/// string through the forced set.
#include <string>
#include <vector>

#include "data/types/UiStaticLabelTextType.h"
#include "engine/core/Handle.h"
#include "frame/text/SpeedString.h"

#include "engine/widgets/WidgetLabel.h"

namespace Engine {
class Fields;
}

namespace CustomGame {

class LocalizationDataElement;
/// The current text bank (of the localization holder).
const LocalizationDataElement& CurTextBank();

class UiLabel {
public:
    explicit UiLabel(Engine::WidgetLabel* label) : m_label(label) {}
    virtual ~UiLabel() = default;
    virtual void UpdateLanguage() {}
    Engine::WidgetLabel* Label() const { return m_label.Get(); }

protected:
    Engine::Handle<Engine::WidgetLabel> m_label;
};

class UiStaticLabel : public UiLabel {
public:
    UiStaticLabel(Engine::WidgetLabel* label, UiStaticLabelTextType staticTextType)
        : UiLabel(label), m_staticTextType(staticTextType) {}
    void UpdateLanguage() override;

private:
    UiStaticLabelTextType m_staticTextType;
};

/// One tutorial message of the current text bank.
class UiTutorialMessageLabel : public UiLabel {
public:
    UiTutorialMessageLabel(Engine::WidgetLabel* label, int index) : UiLabel(label), m_index(index) {}
    void UpdateLanguage() override;

private:
    int m_index;
};

enum class UiDynamicLabelTextType : int { floatText = 0, intText = 1, stringText = 2, staticText = 3 };

struct UiDynamicLabelConfig {
    /// n keys of StaticLabelTextDic: the fixed parts around the n - 1 placeholders.
    std::vector<std::string> StaticLabelTextKeyArray;
    std::vector<UiDynamicLabelTextType> DynamicLabelTextTypeArray;
    /// Characters the assembled text may take.
    int CacheLength = 32;

    /// Reads the three keys of a label component's "Config".
    static UiDynamicLabelConfig FromFields(const Engine::Fields& fields);
};

class UiDynamicLabelTextElement {
public:
    explicit UiDynamicLabelTextElement(UiDynamicLabelTextType type) : Type(type) {}
    UiDynamicLabelTextType Type;

    void UpdateValue(std::string value) { m_stringValue = std::move(value); }
    void UpdateValue(int value) { m_intValue = value; }
    void UpdateValue(float value) { m_floatValue = value; }
    void UpdateValue(UiStaticLabelTextType value) { m_staticLabelTypeValue = value; }
    int GetIntValue() const { return m_intValue; }
    float GetFloatValue() const { return m_floatValue; }
    const std::string& GetStringValue() const { return m_stringValue; }
    UiStaticLabelTextType GetStaticTypeValue() const { return m_staticLabelTypeValue; }

private:
    int m_intValue = 0;
    float m_floatValue = 0;
    std::string m_stringValue;
    UiStaticLabelTextType m_staticLabelTypeValue = UiStaticLabelTextType::Null;
};

class UiDynamicLabel : public UiLabel {
public:
    /// Each key must be in StaticLabelTextDic (else std::out_of_range: a configuration fault).
    UiDynamicLabel(Engine::WidgetLabel* label, UiDynamicLabelConfig config);

    // Store a placeholder's value; nothing is redrawn until Update. An index past the placeholders is ignored.
    void UpdateDynamicLabel(int i, std::string_view value);
    void UpdateDynamicLabel(int i, int value);
    void UpdateDynamicLabel(int i, float value);
    void UpdateDynamicLabel(int i, UiStaticLabelTextType value);

    /// Rebuilds the text in the current language and forced-sets it.
    void Update();
    void UpdateLanguage() override { Update(); }
    /// Shows an empty text from the next Update on.
    void ShowNull(bool isShowNull) { m_showNull = isShowNull; }

    const UiDynamicLabelConfig& Config() const { return m_config; }
    const SpeedString& Text() const { return m_labelStringCache; }

private:
    UiDynamicLabelConfig m_config;
    std::vector<UiStaticLabelTextType> m_keyTypes;  ///< The keys mapped once.
    std::vector<UiDynamicLabelTextElement> m_dynamicLabelTextElementArray;
    SpeedString m_labelStringCache;
    bool m_showNull = false;
};

/// The in-run display's labels (the same widget toolkit). Registered with the manager only by name.
class SimpleUiLabel {
public:
    explicit SimpleUiLabel(Engine::WidgetLabel* label) : m_label(label) {}
    virtual ~SimpleUiLabel() = default;
    virtual void UpdateLanguage() {}

protected:
    Engine::Handle<Engine::WidgetLabel> m_label;
};

class SimpleUiStaticLabel : public SimpleUiLabel {
public:
    SimpleUiStaticLabel(Engine::WidgetLabel* label, UiStaticLabelTextType staticTextType)
        : SimpleUiLabel(label), m_staticTextType(staticTextType) {}
    void UpdateLanguage() override;

private:
    UiStaticLabelTextType m_staticTextType;
};

/// A text buffer over a builder of fixed capacity, exposed as StringBase. No screen builds one.
class AutoExtendSpeedString {
public:
    explicit AutoExtendSpeedString(int capacity) : m_string(capacity) {}
    void Clear() { m_string.Clear(); }
    bool Append(std::string_view value) { return m_string.Append(value); }
    const std::string& StringBase() const { return m_string.StringBase; }

private:
    SpeedString m_string;  ///< holds the capacity
};

}  // namespace CustomGame
