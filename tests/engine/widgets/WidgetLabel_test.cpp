/*
 * Checks how a label turns text into placed glyphs, and that widgets load from scene data. The
 * fixture gives each label test a fresh 300 by 400 box; a test then sets an overflow mode or
 * limit, forces the text in with SetText, and reads back lines, glyphs, font size and printed
 * size. Forcing matters because it lays the text out at once, even when the string is unchanged.
 * The final test needs no fixture: it builds components by name through the registry and fills
 * them from JSON.
 */
#include "engine/widgets/WidgetLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "engine/widgets/Utf8.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using WidgetTest::Scene;

struct LabelFixture : ::testing::Test {
    Scene s;
    WidgetLabel* label = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to lay
        // out text without a font.
        ASSERT_TRUE(Font::Default()) << "the interface font must be installed";
        label = &s.Box("Label", {0, 0}, {300, 400}).AddComponent<WidgetLabel>();
        s.system.Layout(s.screen);
    }
    // Resizes the box and updates the layout; the caller then forces a SetText so that the text is
    // fitted to the new size.
    void Box(Vector2 size) {
        label->rectTransform().sizeDelta = size;
        s.system.Layout(s.screen);
    }
    /// The characters of each laid-out line.
    std::vector<std::u32string> Lines() const {
        // One string per line, indexed by each glyph's line number, so that number must stay below
        // lineCount().
        std::vector<std::u32string> lines(label->lineCount());
        for (const auto& g : label->glyphs()) lines[g.line] += g.character;
        return lines;
    }
    /// Width of a line without its trailing spaces.
    float LineWidth(std::u32string line) const {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        float w = 0;
        // Measures at the size the label settled on, not the one asked for, so the sum also holds
        // after shrinking.
        for (char32_t c : line) w += label->font->Advance(c, static_cast<float>(label->finalFontSize()));
        return w;
    }
};

TEST_F(LabelFixture, WrapsEnglishAtSpacesAndChineseBetweenCharacters) {
    label->overflow = LabelOverflow::Wrap;
    label->SetText("The quick brown dinosaur jumps over the lazy palm tree", true);
    ASSERT_GT(label->lineCount(), 2);
    std::u32string joined;
    for (const auto& line : Lines()) {
        EXPECT_LE(LineWidth(line), 300.01f);
        EXPECT_NE(line.front(), U' ');
        // The added space stands in for the line break. A word cut into "dino" and "saur" would
        // come back as "dino saur " and not be found, while a doubled space does no harm.
        joined += line + U' ';
    }
    // No word was cut: the lines put back together give the words again.
    for (const char32_t* word : {U"quick ", U"dinosaur ", U"jumps ", U"palm "})
        EXPECT_NE(joined.find(word), std::u32string::npos) << "a word was split";

    label->SetText("恐龙们在海边的沙滩上奔跑，收集金币和宝石，越过棕榈树！", true);
    ASSERT_GT(label->lineCount(), 1);
    const auto lines = Lines();
    for (const auto& line : lines) {
        EXPECT_LE(LineWidth(line), 300.01f);
        EXPECT_NE(line.front(), U'，') << "a line starts with a comma";
        EXPECT_NE(line.front(), U'！');
    }
    // Everything is shown.
    std::size_t shown = 0;
    for (const auto& line : lines) shown += line.size();
    // Counts characters, not bytes: each one needs a glyph on some line, so a dropped character
    // makes the sum too small.
    EXPECT_EQ(shown, Utf8::Length(label->text()));
    EXPECT_EQ(label->finalFontSize(), 40);
}

TEST_F(LabelFixture, ShrinksToFitOrClampsToTheLinesThatFit) {
    Box({300, 100});
    const std::string longText = "Collect three hundred coins in one run to unlock the ice island 收集三百枚金币";
    label->overflow = LabelOverflow::ShrinkContent;
    label->SetText(longText, true);
    EXPECT_LT(label->finalFontSize(), 40);
    EXPECT_GT(label->finalFontSize(), 8);
    EXPECT_LE(label->printedSize().y, 100.01f);
    EXPECT_LE(label->printedSize().x, 300.01f);
    // One size up would not fit: it shrinks no more than it must.
    const int fitted = label->finalFontSize();
    // Raising the floor to one above the fitted size forces the next larger size. The text must
    // then overflow the 100-unit height, which proves the fitted size was the largest that fits.
    label->minFontSize = fitted + 1;
    label->SetText(longText, true);
    EXPECT_GT(label->printedSize().y, 100.0f);
    // Lowers the floor again so that the cases below are not held at the raised size.
    label->minFontSize = 8;

    label->SetText("开始", true);  // short text keeps its size
    EXPECT_EQ(label->finalFontSize(), 40);
    EXPECT_EQ(label->lineCount(), 1);

    label->overflow = LabelOverflow::ClampContent;
    label->SetText(longText, true);
    EXPECT_EQ(label->finalFontSize(), 40);
    EXPECT_GE(label->lineCount(), 1);
    EXPECT_LE(label->printedSize().y, 100.01f);
    // The text has 71 characters, so at most 60 may be shown: clamping has to drop real text, not
    // just a character or two.
    EXPECT_LT(label->glyphs().size(), Utf8::Length(longText) - 10);
}

TEST_F(LabelFixture, CapacityCountsCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t characters;
    };
    // "x金😀y" takes 1 + 3 + 4 + 1 = 9 bytes but counts as 4 characters. The two-byte case is a
    // three-byte sequence cut short, which counts as one character.
    for (const Case& c : {Case{"abc", 3}, Case{"金币", 2}, Case{"x金😀y", 4}, Case{"\xE9\x87", 1}, Case{"", 0}})
        EXPECT_EQ(Utf8::Length(c.text), c.characters) << c.text;
    // The first character takes three bytes, so a prefix of one character ends at byte 3, on a
    // character boundary.
    EXPECT_EQ(Utf8::PrefixBytes("金币x", 1), 3u);
    label->maxCharacters = 3;
    label->SetText("恐龙跑得快", true);
    ASSERT_EQ(label->glyphs().size(), 3u);
    EXPECT_EQ(label->glyphs()[2].character, U'跑');
    EXPECT_EQ(label->text(), "恐龙跑得快");  // the text is kept whole; only the display is cut
}

TEST_F(LabelFixture, ForcedSetLaysOutAgainEvenForTheSameTextAndResizesTheCollider) {
    auto& collider = label->gameObject().AddComponent<WidgetCollider>();
    label->SetText("123", true);
    const unsigned layouts = label->layoutCount();
    // Reading the geometry clears the changed mark, so a mark seen later must come from a later
    // SetText.
    label->Geometry();
    EXPECT_FALSE(label->changed());

    label->SetText("123");  // ordinary set of the same text: nothing
    EXPECT_FALSE(label->changed());
    EXPECT_EQ(label->layoutCount(), layouts);
    label->SetText("123", true);  // forced: marked and laid out at once
    EXPECT_TRUE(label->changed());
    EXPECT_EQ(label->layoutCount(), layouts + 1);
    EXPECT_TRUE(collider.followRect);  // no auto-resize asked

    label->autoResizeBoxCollider = true;
    label->SetText("12345", true);
    // With auto-resize on, the collider stops following the widget's rectangle and takes the
    // printed size instead.
    EXPECT_FALSE(collider.followRect);
    EXPECT_NEAR(collider.size.x, label->printedSize().x, 1e-3);
    EXPECT_NEAR(collider.size.y, label->printedSize().y, 1e-3);
    EXPECT_EQ(label->layoutCount(), layouts + 2);

    // Without a font the forced set stores the text and lays out nothing.
    label->font = nullptr;
    label->SetText("9", true);
    EXPECT_EQ(label->text(), "9");
    EXPECT_EQ(label->layoutCount(), layouts + 2);
}

TEST(WidgetComponents, EveryWidgetLoadsFromItsSceneEntry) {
    ComponentRegistry registry;
    RegisterWidgetComponents(registry);
    const auto json = nlohmann::json::parse(R"({
        "WidgetLabel": {"text": "你好", "fontSize": 30, "overflow": "Wrap", "alignX": "Left", "outlineWidth": 4,
                        "color": "#ffcc00", "maxCharacters": 12, "autoResizeBoxCollider": true},
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 160]},
        "WidgetSprite": {"sprite": "button_main", "type": "Sliced", "fillAmount": 0.5},
        "WidgetTweenPosition": {"from": [0, -300, 0], "to": [0, 0, 0], "duration": 0.4, "ease": "BackOut",
                                "startDelay": 0.1},
        "WidgetGrid": {"cellSize": [200, 200], "constraint": "FixedRowCount", "constraintCount": 1},
        "WidgetButton": {"pressedScale": 0.9, "isEnabled": false},
        "WidgetCollider": {"size": [120, 120]},
        "Canvas": {"sortingOrder": 2},
        "WidgetScrollView": {"movement": "Vertical"},
        "WidgetCenterOnChild": {"springStrength": 10}
    })");
    Scene s;
    // The key serves as both registry name and object name, which is why the label is found below
    // as "UiRoot/WidgetLabel".
    for (const auto& [name, entry] : json.items()) {
        auto component = registry.Create(name);
        ASSERT_TRUE(component) << name;
        Component& c = s.world.CreateObject(name, s.root).AddComponent(std::move(component));
        Fields fields(entry, "test.json", name);
        c.LoadFields(fields);
        // A key that LoadFields never asked for stays unread and fails here, so a misspelt or
        // unsupported field is caught. The streamed message is evaluated only on failure, when the
        // list has a front element.
        EXPECT_TRUE(fields.UnreadKeys().empty()) << name << ": " << fields.UnreadKeys().front();
    }
    auto* label = s.world.Find("UiRoot/WidgetLabel")->GetComponent<WidgetLabel>();
    EXPECT_EQ(label->text(), "你好");
    EXPECT_EQ(label->overflow, LabelOverflow::Wrap);
    EXPECT_EQ(label->alignX, LabelAlignX::Left);
    // Green is cc in hex, 204 of 255, which is 0.8.
    EXPECT_NEAR(label->color().g, 0.8f, 0.01f);
    // These have no entry in the JSON above, so only their registration is checked.
    for (const char* name :
         {"WidgetImage", "WidgetClip", "UiEventListener", "WidgetTweenScale", "WidgetTweenAlpha", "WidgetTweenColor"})
        EXPECT_TRUE(registry.Contains(name)) << name;
}

}  // namespace
}  // namespace Engine
