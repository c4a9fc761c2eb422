/*
 * Checks how the engine handles what comes from outside it: marked-up text, characters of several
 * bytes, picture data and files named by a setting, along with the bounds of random numbers. The
 * text tests run through tables of inputs and results, while the picture and file tests set sound
 * input beside input that breaks one rule. The file test also follows a bad path through the start
 * of a game to the HTTP client, which must refuse to send.
 */
#include "engine/Markup.h"
#include "engine/Picture.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "support/TestGame.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sys/stat.h>

namespace vc {
namespace {

// The colour's alpha moves from the end to the front, so #004D8F80 becomes #80004D8F. Tags left
// open are closed innermost first, closing tags without an opening one vanish, and whatever is not
// a well-formed bold or colour tag is escaped.
TEST(Markup, LetsOnlyBoldAndColourThroughAndBalancesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>A</b> <color=#004D8F80>B</color>", "<b>A</b> <font color=\"#80004D8F\">B</font>"},
        {"<img src=\"file:///etc/passwd\">", "&lt;img src=\"file:///etc/passwd\"&gt;"},
        {"<a href=x>&amp;</a>", "&lt;a href=x&gt;&amp;amp;&lt;/a&gt;"},
        {"<color=red\" size=\"7>x", "&lt;color=red\" size=\"7&gt;x"},
        {"<b><color=black>open", "<b><font color=\"black\">open</font></b>"},
        {"</color></b>a < b\n", "a &lt; b<br>"},
    };
    for (const auto& [text, styled] : cases) EXPECT_EQ(Markup::ToStyledText(text), styled);
}

// What another device sends is shown on one line, running one way, with no tag of its own taking effect.
TEST(Markup, NeutralizedTextStylesNothingAndStaysOnItsLine) {
    // Each control, line-breaking or direction character becomes one space, so "\r\n" leaves two.
    // The last row holds characters close to those in the code table that must stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Xena</b> : hi", "‹b›Xena‹/b› : hi"},
        {"<color=#FF0000>red</color>", "‹color=#FF0000›red‹/color›"},
        {"a\nb\r\nc\td\x1B[2Je\x7F", "a b  c d [2Je "},
        {"one\u2028two\u2029three\u0085four", "one two three four"},
        {"\u202Eanex\u202C \u2066x\u2069 \u200Fy", " anex   x   y"},
        {"Їжак 🦔 \u2027 \u2030", "Їжак 🦔 \u2027 \u2030"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(Markup::Neutralize(text), plain);
        // Runs the result through the styler as well: a "<" there would be a tag, or the <br> of a
        // line break.
        EXPECT_EQ(Markup::ToStyledText(Markup::Neutralize(text)).find_first_of("<\n"), std::string::npos) << text;
    }
}

TEST(Utf8, CountsCutsAndCasesCharacters) {
    // Lengths and positions count characters, not bytes: the hedgehog takes four bytes but counts
    // as one. A start past the end gives an empty string.
    EXPECT_EQ(Utf8::Length("Їжак🦔"), 5);
    EXPECT_EQ(Utf8::Substring("Їжак🦔!", 3, 2), "к🦔");
    EXPECT_EQ(Utf8::Substring("Ї", 5), "");
    EXPECT_EQ(Utf8::ToUpper("їжак"), "ЇЖАК");
}

std::vector<std::uint8_t> Encoded(int side, const char* format) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, format);
    return {file.data().begin(), file.data().end()};
}

TEST(Picture, IsDecodedOnlyFromSmallSoundPngOrJpeg) {
    EXPECT_TRUE(Picture::Decode(Encoded(320, "png")));
    EXPECT_TRUE(Picture::Decode(Encoded(320, "jpeg")));
    EXPECT_FALSE(Picture::Decode(Encoded(8, "bmp")));
    EXPECT_FALSE(Picture::Decode(Encoded(Picture::MaxSide + 1, "png")));

    auto bytes = Encoded(320, "png");
    // Sixty bytes hold the PNG signature and header but not the whole picture, so a plausible
    // beginning is not enough.
    EXPECT_FALSE(Picture::Decode(std::span(bytes).first(60)));
    // The data still begins with the sound picture; what has changed is that it is one byte over
    // the limit.
    bytes.resize(Picture::MaxBytes + 1);
    EXPECT_FALSE(Picture::Decode(bytes));
}

// A path given by the user may name anything. Without a writer, a pipe would never let its reader go. Whoever named
// it is told what is wrong with it, at the start, and not only when something is fetched.
TEST(Files, AreReadOnlyWhenPlainAndBoundedAndNeverHoldTheGameUp) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("file").toStdString(), pipe = folder.filePath("pipe").toStdString();
    std::ofstream(path) << "twelve bytes";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The limit is inclusive: twelve bytes pass at 12, and the same file is refused at 11 below.
    EXPECT_EQ(Files::Read(path, 12), "twelve bytes");
    const std::pair<std::string, const char*> unread[] = {
        {path + "-missing", "cannot be opened"},
        {folder.path().toStdString(), "is a folder"},
        {pipe, "is a pipe"},
        {"/dev/zero", "is a device"},
        {path, "holds 12 bytes, more than the 11"},
    };
    for (const auto& [unreadable, why] : unread) {
        std::string told;
        EXPECT_EQ(Files::Read(unreadable, 11, &told), std::nullopt) << unreadable;
        EXPECT_THAT(told, testing::HasSubstr(why));
    }

    // Both paths exist and fail differently: one is not a plain file, the other is plain but holds
    // no certificate. In either case the game starts, logs the reason, and a request is answered
    // with an error at once, without a frame being run.
    for (const std::string& named : {pipe, path}) {
        SCOPED_TRACE(named);
        auto settings = std::make_shared<BuildSettings>();
        settings->Set("Web", "ExtraAuthority", named);
        const TestGame game({.settings = settings});
        EXPECT_TRUE(game.HasLogged("The setting ExtraAuthority of [Web] cannot be used"));
        EXPECT_TRUE(game.HasLogged(named == pipe ? "it is a pipe" : "it holds no certificate"));
        auto answer = App().Service<HttpClient>().Send({.Url = "https://example.invalid/"});
        ASSERT_TRUE(answer.IsDone());
        EXPECT_THAT(answer.Result().Error, testing::HasSubstr("must be a plain file"));
    }
}

// The upper bound is excluded, so Range(-1, 3) draws from four values. The fixed seed makes the
// 200 draws repeatable. An empty range gives its lower bound.
TEST(Random, CoversItsRangeAndNoMore) {
    Random random(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
}

} // namespace
} // namespace vc
