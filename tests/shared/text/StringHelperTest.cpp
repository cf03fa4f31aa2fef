/*
 * Checks text helpers one by one: hexadecimal, message wording, Unicode, object keys and number
 * parsing. Most tests list inputs beside expected results, with the odd inputs that mark where a
 * rule ends. The hexadecimal and hash helpers throw on bad input, while the number parsers return
 * a fallback.
 */
#include "shared/text/StringHelper.h"

#include <gmock/gmock.h>

#include "shared/tables/ItemType.h"

namespace velmor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(StringHelper, HexadecimalTextTakesOnlyItsOwnDigits) {
    EXPECT_EQ(StringHelper::BytesToHex(StringHelper::HexToBytes("0aFf")), "0AFF");
    // The message gives a character after "pos:", not an index. It is the first one of the failing
    // pair in upper case, so "0G" reports 0.
    const std::pair<const char*, const char*> failures[] = {{"ABC", "The hexString length is odd number!"},
                                                            {"00g0", "The hexString is illegal! pos:G"},
                                                            {"0G", "The hexString is illegal! pos:0"},
                                                            {"-1", "The hexString is illegal! pos:-"}};
    for (const auto& failure : failures) {
        EXPECT_THAT([&] { StringHelper::HexToBytes(failure.first); },
                    ThrowsMessage<std::invalid_argument>(StrEq(failure.second)));
    }
}

TEST(StringHelper, MakesTheFirstLineASentenceAndKeepsTheRest) {
    // The full stop goes before trailing blanks and only on the first line. None is added after a
    // colon, a full stop or an exclamation mark, and a line that starts with a path keeps its
    // first character.
    const std::pair<const char*, const char*> cases[] = {
        {"cannot write to the data folder /tmp/d", "Cannot write to the data folder /tmp/d."},
        {"there is no display to open a window on  ", "There is no display to open a window on.  "},
        {"cannot open a window: No matching visual.", "Cannot open a window: No matching visual."},
        {"the last build failed:\nsvg: bad path", "The last build failed:\nsvg: bad path"},
        {"the game's content is missing\nfrom /opt", "The game's content is missing.\nfrom /opt"},
        {"/opt/bingo is gone!", "/opt/bingo is gone!"},
        {"", ""},
        {"\n", "\n"}};
    for (const auto& [text, sentence] : cases) EXPECT_EQ(StringHelper::AsSentence(text), sentence) << text;
}

// The desktop's message box does not wrap: a path in the middle of a line ran off the screen.
TEST(StringHelper, PutsEachPathOnALineOfItsOwn) {
    // The path with a blank in a folder name stays whole, and closing punctuation stays with its
    // path. The slash in "and/or" starts no path.
    const std::pair<const char*, const char*> cases[] = {{"The table /opt/a b/T.bytes is damaged (x), so it stops.",
                                                          "The table\n/opt/a b/T.bytes\nis damaged (x), so it stops."},
                                                         {"Cannot write to /tmp/d.", "Cannot write to\n/tmp/d."},
                                                         {"/a/b and /c", "/a/b\nand\n/c"},
                                                         {"no path here, or and/or", "no path here, or and/or"},
                                                         {"", ""}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(StringHelper::PathsOnLinesOfTheirOwn(text), lines) << text;
}

TEST(StringHelper, CountsInUtf16Units) {
    // A surrogate pair joins into one character, an escape with too few digits stays as written,
    // and a lone surrogate becomes U+FFFD.
    EXPECT_EQ(StringHelper::Unicode2String(R"(é\u0041\U00e9\ud83d\uDE00 \u12 \ud83d!)"), "éAé😀 \\u12 \uFFFD!");
    // These two letters share their first UTF-8 byte but are different UTF-16 units. The two faces
    // below differ as characters but share their first surrogate, which counts as a repeat.
    EXPECT_FALSE(StringHelper::HaveRepeat("éè"));
    EXPECT_TRUE(StringHelper::HaveRepeat("😀😁"));
    EXPECT_EQ(StringHelper::ELFhash("é", 1000), 0xE9);
    EXPECT_EQ(StringHelper::ELFhash("abcdefgh", INT32_MAX), 0x089ABAA8);
    EXPECT_THROW(StringHelper::ELFhash("a", 0), std::invalid_argument);
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{0xC3, 'a', 0xC3, 0xA9, 0xC3}), "\uFFFDaé\uFFFD");
    EXPECT_EQ(StringHelper::TrimSpecial("a-é_ 1"), "a_1");
}

TEST(StringHelper, KeysTellAnEnumerationFromItsNumber) {
    EXPECT_EQ(StringHelper::GetObjectKey(ItemType::Coin), "Bingo.Core.ItemType_Coin");
    // A value that has no member name falls back to its number, still behind the type name.
    EXPECT_EQ(StringHelper::GetObjectKey(static_cast<ItemType>(99)), "Bingo.Core.ItemType_99");
    EXPECT_EQ(StringHelper::GetObjectKey(1), "int_1");
    EXPECT_EQ(StringHelper::GetObjectKey(nullptr), "");
}

TEST(StringHelper, ANumberMustBeTheWholeTextAndFit) {
    EXPECT_EQ(StringHelper::ToInt(" +12\t"), 12);
    // The last text is one more than the largest int. Out of range counts as a failure like stray
    // characters do, so the fallback comes back instead of a clamped value.
    for (const char* text : {"", "12x", "1 2", "1.0", "+-1", "2147483648"})
        EXPECT_EQ(StringHelper::ToInt(text, 7), 7) << text;
    EXPECT_EQ(StringHelper::ToByte("256"), 0);
    // 1e39 is beyond the range of a float, so this gives the default of -1 rather than infinity.
    EXPECT_EQ(StringHelper::ToFloat("1e39"), -1);
    EXPECT_EQ(StringHelper::ToDouble("-2.5e1"), -25);
}

}  // namespace
}  // namespace velmor
