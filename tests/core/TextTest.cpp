/*
 * Pins down the exact wording of the text helpers for numbers, money, durations, names and tags,
 * then the results of list, geometry and date helpers. Most tests hand ExpectTexts a table of
 * calls beside their expected texts. The number format belongs to the device, so a test that
 * changes it restarts the runtime before going on.
 */
#include <gmock/gmock.h>

#include "core/extension/Layout.h"
#include "core/extension/Lists.h"
#include "core/extension/Looks.h"
#include "core/extension/Picks.h"
#include "core/extension/Texts.h"
#include "core/text/AccountRules.h"
#include "core/text/NumberText.h"
#include "core/text/StringUtils.h"
#include "core/time/Dates.h"
#include "core/utils/Formulas.h"
#include "core/utils/Platform.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

namespace {

using ::testing::ElementsAre;
using namespace std::chrono;

class TextTest : public RuntimeTest {
protected:
    // The calls in a table have all run, from top to bottom, before the first comparison. One that
    // throws therefore ends the test with no row compared.
    static void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (const auto& [written, expected] : rows) EXPECT_EQ(written, expected);
    }
};

TEST_F(TextTest, FloatsAreRoundedToSevenDigitsWithHalvesAwayFromZero) {
    using namespace NumberText;
    // Rounding goes to seven digits first and to the wanted places afterwards. The float 1.005 is
    // really a little below that, but seven digits make it 1.005 again and the half then goes up
    // to 1.01. In the same way 123456789 keeps 1234568 and is filled up with zeros. A result that
    // rounds to zero loses its minus sign.
    ExpectTexts({
        {General(1.1f), "1.1"},
        {General(250.0f), "250"},
        {General(0.0f), "0"},
        {General(-0.0001f), "-0.0001"},
        {General(239811.25f), "239811.3"},
        {General(9999999.0f), "9999999"},
        {General(1e7f), "1E+07"},
        {General(12345678.0f), "1.234568E+07"},
        {General(0.00001f), "1E-05"},
        {Fixed(2.5f, 0), "3"},
        {Fixed(-2.5f, 0), "-3"},
        {Fixed(0.5f, 0), "1"},
        {Fixed(-0.04f, 0), "0"},
        {Fixed(0, 1), "0.0"},
        {Fixed(99.95f, 1), "100.0"},
        {Fixed(1.005f, 2), "1.01"},
        {Fixed(0.005f, 2), "0.01"},
        {Fixed(123456789.0f, 0), "123456800"},
        {General(-1.5f, {",", ".", "\u2212"}), "\u22121,5"},
    });
}

TEST_F(TextTest, AmountsAndDamage) {
    using GameExtension::ConvertCoin;
    using GameExtension::FormatMoneyK;
    using StringUtils::FormatDmg;
    // Damage above zero shows as at least 1. The unit is chosen before rounding, hence "1000K",
    // and 1125 gives 1.12 where Fixed would give 1.13. The two functions named FormatMoneyK
    // differ: for 2.5e9 one writes "2B" and the other "2.5B". ConvertCoin cuts instead of
    // rounding, so 12395678 is 12.3M, and it changes to exponents from 1e15 on.
    ExpectTexts({
        {FormatDmg(0.4f), "1"},
        {FormatDmg(0), "0"},
        {FormatDmg(-3), "0"},
        {FormatDmg(12.3f), "12"},
        {FormatMoneyK(999), "999"},
        {FormatMoneyK(1000), "1K"},
        {FormatMoneyK(1234.0f), "1.23K"},
        {FormatMoneyK(1125), "1.12K"},
        {FormatMoneyK(1135), "1.14K"},
        {FormatMoneyK(999'999), "1000K"},
        {FormatMoneyK(2.5e9f), "2B"},
        {StringUtils::FormatMoneyK(2.5e9), "2.5B"},
        {StringUtils::FormatMoney(-1234567), "-1.234.567"},
        {ConvertCoin(999'999), "999999"},
        {ConvertCoin(1'234'567), "1.2M"},
        {ConvertCoin(12'395'678), "12.3M"},
        {ConvertCoin(999'999'999'999'999), "999.9T"},
        {ConvertCoin(1.2345e15), "1.2E+15"},
        {ConvertCoin(1e15), "1.0E+15"},
    });
    device.numberFormat = {",", "."};
    Restart();
    // Only the shortened amount follows the device's decimal sign; the one below 1000 keeps its
    // point.
    ExpectTexts({{FormatMoneyK(1234), "1,23K"}, {FormatMoneyK(12.5f), "12.5"}});
}

TEST_F(TextTest, Durations) {
    using namespace GameUtils;
    using namespace StringUtils;
    // 90061 seconds are one day, one hour, one minute and one second, so a wrong carry shows in
    // any place. The first format lets hours run past 24. GetSecondStr stops after two units,
    // which drops the 5 seconds of 3725, and GetMin_Second pads nothing and changes to words when
    // no seconds are left over.
    ExpectTexts({
        {ConvertSecondsToTimeFormat(90061), "25:01:01"},
        {ConvertSecondsToExtendedTimeFormat(90061), "01d 01:01:01"},
        {ConvertSecondsToExtendedTimeFormat(3661), "01:01:01"},
        {ConvertSecondsToMinutesAndSeconds(3661), "61:01"},
        {FormatTimeOffline(7200), "2 giờ trước"},
        {SecondsToDay(90061), "1d:1h:1m:1s"},
        {ConvertTimeSpanStr(26h + 3min + 4s), "1D 02:03:04"},
        {GetSecondStr(3725), "1 giờ 2 phút"},
        {GetSecondStr(125), "2 phút 5 giây"},
        {GetSecondStr(45), "45 giây"},
        {GetMin_Second(125), "2:5"},
        {GetMin_Second(120), "2 phút"},
        {GameExtension::ConvertSecondToTime(90061, "%F %R"), "1970-01-02 01:01"},
    });
}

TEST_F(TextTest, WordsAndTags) {
    using GameExtension::UnPascalCase;
    using namespace StringUtils;
    // ProcessMessage writes the number before the colon here while the table is being built, and
    // it is checked after the table.
    int sender = 0;
    // "hello world" would be 11 characters, over the limit of 10, so the break comes before
    // "world". A channel of 0.5 is 127.5 of 255 and is cut to 7F. "Đứce" takes seven bytes but
    // counts as four characters, one too few. Forbidden words are found inside a name and in
    // capitals.
    ExpectTexts({
        {UnPascalCase("HelloWorld"), "Hello World"},
        {UnPascalCase("ABCDef"), "ABC Def"},
        {UnPascalCase("HI"), "HI"},
        {ProcessStringLine("hello world foo", 10), "hello <br>world foo "},
        {CutNumberFromString("1234 of 12500", "red"), "<color=red>1.234</color> of <color=red>12.5K</color>"},
        {ToColor("x", Color{1, 0.5f, 0, 1}), "<color=#FF7F00FF>x</color>"},
        {ProcessMessage("12:hi 12:", sender), "hi "},
        {CheckAvailableUserName("Đứce"), "Tên đăng ký phải có ít nhất 5 ký tự"},
        {CheckAvailableUserName("abcde!"), "Tên đăng ký không được chứa ký tự đặc biệt"},
        {CheckAvailableUserName(" abcde"), "Tên đăng ký không được chưa ký tự khoảng trống ở đầu hoặc cuối"},
        {CheckAvailableUserName("xxCỨT1"), "Tên đăng ký sử dụng từ ngữ không hợp lệ"},
        {CheckAvailableUserName("Admin2024"), "Tên đăng ký sử dụng từ ngữ không hợp lệ"},
        {CheckAvailableUserName("Việt Anh"), ""},
        {ValidateUserName("with_bar"), "Only letters, numbers (0-9) are allowed"},
        {ValidatePassword(std::string(19, 'x')), "Password max 18 character"},
    });
    EXPECT_EQ(sender, 12);
    EXPECT_EQ(GameExtension::HexToColor("FF0000"), kRed);
    EXPECT_EQ(GameExtension::HexToColor("#FF0000"), kRed);
    // Text that holds no colour gives white and does not throw.
    EXPECT_EQ(GameExtension::HexToColor("#"), kWhite);
    EXPECT_EQ(GameExtension::HexToColor("zz"), kWhite);
    EXPECT_THAT(GameUtils::CreateID(), ::testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-0{8}[0-9A-F]{4}"));
}

using HelperTest = RuntimeTest;

TEST_F(HelperTest, SlicesAndFormulas) {
    using namespace GameExtension;
    using namespace GameUtils;
    std::vector list{5, 1, 7, 2};
    // Only the 7 at index 2 reaches 6. Nothing reaches 8, which gives -1.
    EXPECT_EQ(GetMaxIndexHasValue(list, 6), 2);
    EXPECT_EQ(GetMaxIndexHasValue(list, 8), -1);
    // A negative start counts from the end, so this begins at the 1. The entries are taken out of
    // the list, which is {5, 2} from here on, and the calls below rely on that.
    EXPECT_THAT(Splice(list, -3, 2), ElementsAre(1, 7));
    EXPECT_THAT(SpliceGetLast(list, 5), ElementsAre(5, 2));
    // Two entries from index 1 would run past the end, which throws, whereas SpliceGetLast above
    // makes do with what there is.
    EXPECT_THROW(Splice(list, 1, 2), std::out_of_range);
    // Of two entries equally near, the first wins.
    EXPECT_EQ(Nearest(std::vector{1.0f, 3.0f, 3.0f}, 3), 1);
    EXPECT_FALSE(GetRandomListWithoutDuplicate(std::vector<int>{}, 2));
    EXPECT_THAT(*GetRandomListWithoutDuplicate(list, -1), ::testing::IsEmpty());
    EXPECT_THAT(*GetRandomListWithoutDuplicate(std::vector{1, 2, 3}, 5), ::testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(Clamp0360(-450), 270);
    // In floats, 360 minus a millionth rounds to 360 itself, so adding a full turn is not enough
    // to stay below it.
    EXPECT_LT(Clamp0360(-1e-6f), 360);
    EXPECT_THROW(ParseRoomName("1__3"), std::invalid_argument);
    // The lines are taken as endless: they meet at x = 2, although the first pair of points ends
    // at 1. Parallel lines give no point.
    EXPECT_EQ(GetIntersectionPointCoordinates({0, 1}, {1, 1}, {2, -1}, {2, 3}), Vec2(2, 1));
    EXPECT_FALSE(GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0, 1}, {1, 1}));

    const DateTime wednesday = local_days{2027y / 1 / 6} + 9h;
    // Asked on a Wednesday for the next one, it gives the day a week later, not the same day.
    EXPECT_EQ(Next(wednesday, Wednesday), wednesday + days(7));
    EXPECT_EQ(GetWeekOfYear(wednesday), 1);
    // That is Sunday, 3 January. Week 1 starts with the year's first Monday, and the days before
    // it are week 0.
    EXPECT_EQ(GetWeekOfYear(wednesday - days(3)), 0);
}

}  // namespace

}  // namespace tuskwatch
