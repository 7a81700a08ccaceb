/*
 * Drives single record elements and the whole record table against a preference store made for
 * each test. Elements are built from hand-made configurations, changed through set, add, save and
 * reset, and then checked both by their value and by what the store holds under their name. An
 * element loads its stored value while it is being constructed, so a test that wants a certain
 * starting state writes the store first and builds the element second. Warnings and errors are
 * counted as results too.
 */
#include "data/record/RecordData.h"

#include "data/consts/GlobalStringConst.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <typeinfo>

namespace CustomGame {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The two limits count only while their flags are set. With both flags off, limits of 0 and 0
// still let a value reach either end of the int range.
RecordDataConfigElement IntRecord(std::string name, bool persisted, int minValue, int maxValue, bool lower = true,
                                  bool upper = true) {
    RecordDataConfigElement e;
    e.ValueName = std::move(name);
    e.NeedPersisted = persisted;
    e.HasLowerBound = lower;
    e.HasUpperBound = upper;
    e.HasStringCache = true;
    e.ValueType = RecordDataValueType::IntValue;
    e.ElementMinValue = minValue;
    e.ElementMaxValue = maxValue;
    // Eleven characters hold the longest int text, "-2147483648".
    e.ElementMaxLength = 11;
    return e;
}

RecordDataConfigElement ListRecord(std::string name, bool persisted, int num, int init = 0) {
    RecordDataConfigElement e;
    e.ValueName = std::move(name);
    e.NeedPersisted = persisted;
    // Only the flag is set here; the minimum itself stays at the configuration's default, and the
    // tests below expect that to be 0.
    e.HasLowerBound = true;
    e.ValueType = RecordDataValueType::IntArrayValue;
    e.ElementInitValue = init;
    e.ElementMaxLength = 10;
    e.ElementNum = num;
    return e;
}

/// A full table: every record an unbounded-above int or a three-element list, as its name says.
RecordDataConfig FullConfig() {
    RecordDataConfig config;
    // Walking the name table keeps this configuration complete when a record is added, which
    // matters because the table refuses one that misses a record.
    for (const auto& [name, type] : GlobalStringConst::RecordDataTypeDic) {
        const bool persisted = name.starts_with("Global");
        if (name.ends_with("List")) {
            config.ConfigElementList.push_back(ListRecord(std::string(name), persisted, 3));
        } else {
            // The upper flag must be off: with a maximum of 0 in force, every value set would be
            // cut back to 0.
            config.ConfigElementList.push_back(IntRecord(std::string(name), persisted, 0, 0, true, false));
        }
    }
    return config;
}

class RecordDataTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::ResetCounts(); }

    // GoogleTest builds a new fixture for each test, so no stored value leaks from one to the
    // next. The elements are locals of the test body and are gone before the store is.
    std::unique_ptr<Engine::Prefs> m_prefs = Engine::MakeMemoryPrefs();
};

TEST_F(RecordDataTest, IntRecordClampsAndSaturatesInsteadOfWrapping) {
    RecordDataIntElement bounded(IntRecord("GlobalCoinNum", false, 0, 100), RecordDataType::GlobalCoinNum, *m_prefs);
    bounded.SetValue(95);
    // 95 + 10 = 105 is cut to 100; the later 100 - 200 = -100 is raised to 0.
    bounded.AddValue(10);
    EXPECT_EQ(bounded.Value(), 100);
    bounded.AddValue(-200);
    EXPECT_EQ(bounded.Value(), 0);
    EXPECT_EQ(bounded.GetStringValue(), "0");

    // A minimum above the maximum wins.
    RecordDataIntElement crossed(IntRecord("GlobalDistance", false, 50, 10), RecordDataType::GlobalDistance, *m_prefs);
    // 30 breaks both limits. Cutting to 10 and then raising to 50 gives 50, while the other order
    // would give 10, so the lower bound has to be applied last.
    crossed.SetValue(30);
    EXPECT_EQ(crossed.Value(), 50);

    // Without bounds a sum that would overflow stops at the limit, both ways.
    RecordDataIntElement open(IntRecord("GlobalRunTime", false, 0, 0, false, false), RecordDataType::GlobalRunTime,
                              *m_prefs);
    open.SetValue(kIntMax - 1);
    // This sum does not fit an int, and signed overflow is undefined in C++, so the limit has to
    // be found without forming the sum in an int.
    open.AddValue(10);
    EXPECT_EQ(open.Value(), kIntMax);
    EXPECT_EQ(open.GetStringValue(), "2147483647");
    open.SetValue(kIntMin + 1);
    open.AddValue(-10);
    EXPECT_EQ(open.Value(), kIntMin);
}

TEST_F(RecordDataTest, IntRecordWritesOnlyWhenChangedAndPersisted) {
    RecordDataIntElement coins(IntRecord("GlobalCoinNum", true, 0, 1000), RecordDataType::GlobalCoinNum, *m_prefs);
    // Nothing has changed since construction, so Save leaves even the key absent.
    coins.Save();
    EXPECT_FALSE(m_prefs->HasKey("GlobalCoinNum"));
    coins.AddValue(7);
    coins.Save();
    EXPECT_EQ(m_prefs->GetInt("GlobalCoinNum"), 7);
    m_prefs->SetInt("GlobalCoinNum", 99);  // a second Save without a change must not overwrite
    coins.Save();
    EXPECT_EQ(m_prefs->GetInt("GlobalCoinNum"), 99);

    // A stored value outside the bounds (only a damaged store holds one) loads within them, with a warning:
    // above the maximum as the maximum, a negative balance as none.
    m_prefs->SetInt("GlobalCoinNum", 5000);
    RecordDataIntElement loaded(IntRecord("GlobalCoinNum", true, 0, 1000), RecordDataType::GlobalCoinNum, *m_prefs);
    EXPECT_EQ(loaded.Value(), 1000);
    EXPECT_EQ(loaded.GetStringValue(), "1000");
    m_prefs->SetInt("GlobalCoinNum", kIntMin);
    RecordDataIntElement negative(IntRecord("GlobalCoinNum", true, 0, 1000), RecordDataType::GlobalCoinNum, *m_prefs);
    EXPECT_EQ(negative.Value(), 0);
    // One warning comes from 5000 and one from the negative value. The very first element found no
    // key, which is not worth a warning.
    EXPECT_EQ(Engine::Log::WarningCount(), 2);
    loaded.Reset();
    EXPECT_EQ(loaded.Value(), 0);
    // Reset stores the value without a call to Save. The fallback of -1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(m_prefs->GetInt("GlobalCoinNum", -1), 0);
}

TEST_F(RecordDataTest, ListAggregatesAndRejectsBadIndices) {
    RecordDataIntArrayElement list(ListRecord("CurThemeRunDistanceList", false, 3, 1),
                                   RecordDataType::CurThemeRunDistanceList, *m_prefs);
    list.SetValue(0, 7);
    list.SetValue(1, 2);
    list.SetValue(2, 9);
    // Three negative indices are legal and ask for aggregates: -3 the smallest element, -2 the
    // largest, -1 the sum. For 7, 2 and 9 that gives 2, 9 and 18, with no error logged.
    EXPECT_EQ(list.GetValue(-3), 2);
    EXPECT_EQ(list.GetValue(-2), 9);
    EXPECT_EQ(list.GetValue(-1), 18);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    // A bad index reads as the list's initial value, here 1, and logs an error each time.
    for (int bad : {3, 100, -4, -100}) EXPECT_EQ(list.GetValue(bad), 1) << bad;
    list.AddValue(3, 5);
    list.AddValue(-7, 5);
    list.SetValue(5, 5);
    // Four bad reads and three bad writes make seven errors. The unchanged sum of 18 then shows
    // that the refused writes touched no element.
    EXPECT_EQ(Engine::Log::ErrorCount(), 7);
    EXPECT_EQ(list.GetValue(-1), 18);
    EXPECT_TRUE(list.ValueChanged());
    EXPECT_EQ(list.GetStringValue(), "");  // not persisted: no text form

    list.SetValue(0, kIntMax);
    list.SetValue(1, kIntMax);
    // The sum saturates as single values do: two elements at the int maximum plus 9 would
    // otherwise wrap.
    EXPECT_EQ(list.GetValue(-1), kIntMax);
    list.AddValue(0, 1);
    EXPECT_EQ(list.GetValue(0), kIntMax);
    // 9 - 100 = -91, which the lower bound raises to 0.
    list.AddValue(2, -100);
    EXPECT_EQ(list.GetValue(2), 0);  // lower bound 0
}

TEST_F(RecordDataTest, PersistedListStoredFormRoundTrips) {
    // How a stored list loads into three elements with a default of 8 and a lower bound of 0: a short list
    // is padded, rubbish takes the default, extra elements are dropped, and one below the bound takes it.
    struct Case {
        const char* stored;
        std::array<int, 3> loaded;
    };
    for (const Case& c : {Case{"4,5", {4, 5, 8}}, Case{"1,x,3,4,5", {1, 8, 3}}, Case{"-5,2,-2147483648", {0, 2, 0}}}) {
        SCOPED_TRACE(c.stored);
        m_prefs->SetString("GlobalThemeRunDistanceList", c.stored);
        RecordDataIntArrayElement list(ListRecord("GlobalThemeRunDistanceList", true, 3, 8),
                                       RecordDataType::GlobalThemeRunDistanceList, *m_prefs);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetValue(i), c.loaded[std::size_t(i)]);
    }
    // The store still holds the last case, "-5,2,-2147483648", so the text form is built from the
    // loaded and bounded values and is not a copy of the stored text.
    EXPECT_EQ(RecordDataIntArrayElement(ListRecord("GlobalThemeRunDistanceList", true, 3, 8),
                                        RecordDataType::GlobalThemeRunDistanceList, *m_prefs)
                  .GetStringValue(),
              "0,2,0");

    m_prefs->SetString("GlobalThemeRunDistanceList", "1,x,3,4,5");
    RecordDataIntArrayElement messy(ListRecord("GlobalThemeRunDistanceList", true, 3, 8),
                                    RecordDataType::GlobalThemeRunDistanceList, *m_prefs);

    messy.SetValue(0, 0);
    messy.SetValue(1, 12);
    // Save writes the full list as it stands in memory: the two new values and the untouched 3.
    // The "x" and the surplus 4 and 5 do not come back.
    messy.Save();
    EXPECT_EQ(m_prefs->GetString("GlobalThemeRunDistanceList"), "0,12,3");
    EXPECT_EQ(messy.GetStringValue(), "0,12,3");

    // Reset gives each element the initial value 8 and stores the list at once; the sum is then 3
    // * 8 = 24.
    messy.Reset();
    EXPECT_EQ(m_prefs->GetString("GlobalThemeRunDistanceList"), "8,8,8");
    EXPECT_EQ(messy.GetValue(-1), 24);
}

TEST_F(RecordDataTest, TableRunsResetsAndRefusesKindMismatches) {
    RecordData records(FullConfig(), *m_prefs);
    records.SetGlobalCoinNum(40);
    records.AddValue(RecordDataType::CurCoinNum, 12);
    // With three arguments the middle one is the index: element 2 grows by 30.
    records.AddValue(RecordDataType::CurThemeRunDistanceList, 2, 30);
    // Only records that are not persisted start over, so the 40 coins stay while both "Cur"
    // records return to 0.
    records.ResetUnPersistedData();
    EXPECT_EQ(records.GlobalCoinNum(), 40);
    EXPECT_EQ(records.GetIntValue(RecordDataType::CurCoinNum), 0);
    EXPECT_EQ(records.GetIntArrayValue(RecordDataType::CurThemeRunDistanceList, -1), 0);

    // Using a record as the wrong kind throws in both directions, a list read as an int and an int
    // addressed by index.
    EXPECT_THROW(records.GetIntValue(RecordDataType::CurThemeRunDistanceList), std::bad_cast);
    EXPECT_THROW(records.AddValue(RecordDataType::GlobalCoinNum, 0, 1), std::bad_cast);
    EXPECT_THROW(records.GetDataElement(RecordDataType::RecordDataTypeCount), std::out_of_range);

    records.Save();
    RecordData reloaded(FullConfig(), *m_prefs);
    EXPECT_EQ(reloaded.GlobalCoinNum(), 40);
    // The third argument overrides the stored 40 with 1000000 coins.
    EXPECT_EQ(RecordData(FullConfig(), *m_prefs, true).GlobalCoinNum(), 1000000);
}

TEST_F(RecordDataTest, TableRefusesConfigurationsThatMissOrRepeatARecord) {
    RecordDataConfig missing = FullConfig();
    missing.ConfigElementList.pop_back();
    EXPECT_THROW(RecordData(missing, *m_prefs), std::runtime_error);

    RecordDataConfig twice = FullConfig();
    twice.ConfigElementList.push_back(twice.ConfigElementList.front());
    EXPECT_THROW(RecordData(twice, *m_prefs), std::runtime_error);

    RecordDataConfig misspelt = FullConfig();
    misspelt.ConfigElementList[3].ValueName = "GlobalCoinNumber";
    // The misspelt name also leaves a record missing, yet the error is out_of_range and not
    // runtime_error: the name lookup fails before completeness is judged.
    EXPECT_THROW(RecordData(misspelt, *m_prefs), std::out_of_range);
}

}  // namespace
}  // namespace CustomGame
