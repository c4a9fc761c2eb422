/*
 * Checks the translations and the code that uses them: languages are compared with the first one
 * key by key, sources and scenes are searched for the keys they name, and parsing, formatting and
 * line wrapping are fed odd input. The static localization calls work on the game a test has
 * started, so even tests without a scene create one.
 */
#include "core/localization/Localization.h"
#include "core/localization/LocalizationManager.h"
#include "core/log/Log.h"
#include "support/TestScene.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <set>

namespace vc {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::set<std::string> Captures(const QString& text, const char* pattern) {
    std::set<std::string> captures;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        captures.insert(match.captured(1).toStdString());
    return captures;
}

std::map<std::string, std::set<std::string>> PlaceholdersByKey(const Language& language) {
    std::map<std::string, std::set<std::string>> placeholders;
    // The second branch of the pattern matches an empty text and yields an empty entry, so a
    // translation left blank differs from one that has words but no placeholders.
    for (const auto& [key, text] : language.data)
        placeholders[key] = Captures(QString::fromStdString(text), R"((\{\d+\}|^$))");
    return placeholders;
}

TEST(Texts, AllLanguagesHaveTheSameKeysAndPlaceholders) {
    const TestGame game({.scene = ""});
    const auto& languages = LocalizationManager::Instance().Languages();
    for (const Language& language : languages) {
        // A fresh copy per language: keys are taken out as they are met, so what is left at the
        // end is missing there.
        auto expected = PlaceholdersByKey(languages[0]);
        for (const auto& [key, placeholders] : PlaceholdersByKey(language)) {
            EXPECT_TRUE(expected.contains(key) && expected[key] == placeholders) << language.fileName << ": " << key;
            expected.erase(key);
        }
        EXPECT_THAT(expected, ElementsAre()) << "missing in " << language.fileName;
    }
}

// Keys that are put together at run time are caught there: an absent one fails whichever test or tool meets it.
TEST(Texts, EveryKeyThatCodeOrScenesNameExists) {
    const TestGame game({.scene = ""});
    std::size_t named = 0;
    for (const char* folder : {"/src", "/scenes"}) {
        for (QDirIterator files(QString(SOURCE_FOLDER) + folder, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            // Takes literals in calls such as GetText("Player") and in properties such as
            // titleKey: "Player". A literal followed by a plus sign is passed over, because it is
            // just a part of a key.
            for (const std::string& key : Captures(
                     file.readAll(), R"re((?:Get(?:Formatted)?Text\(\s*|\b(?:key|\w+Key): )"([^"]+)"(?!\s*\+))re")) {
                EXPECT_TRUE(Localization::HasText(key)) << key << " in " << file.fileName().toStdString();
                ++named;
            }
        }
    }
    // Guards against a pattern or folder that matches nothing, which would let the loop pass
    // unnoticed.
    EXPECT_GT(named, 100u);
}

TEST(Texts, OddLinesKeysAndPlaceholdersDoNoHarm) {
    TestGame game({.scene = ""});
    EXPECT_THAT(Language::Parse("a=1=2\r\n\r\nno sign\nb =3\na=again"), ElementsAre(Pair("a", "1"), Pair("b ", "3")));
    EXPECT_EQ(Localization::GetText("Nonesuch"), "Nonesuch");
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("Found duplicated key <b>a</b>", "Invalid localized key <b>Nonesuch</b>"));

    const std::string arguments[] = {"{1}", "b"};
    // Inserted text is not scanned again: {0} becomes the literal {1}. Numbers without an
    // argument, even one too long for an integer, stay as they are.
    EXPECT_EQ(Localization::Format("{1}{0} {2} {x} {} {99999999999999999999999} {", arguments),
              "b{1} {2} {x} {} {99999999999999999999999} {");
    EXPECT_THROW(Localization::ChangeLanguage("de"), std::invalid_argument);
}

TEST(Texts, ALabelFollowsTheLanguage) {
    TestGame game(SceneOf(R"(Label { objectName: "L"; key: "Player"; toUpper: true })"));
    Localization::ChangeLanguage("ru");
    EXPECT_EQ(game.TextOf("L"), "ИГРОК");
}

TEST(LogLines, WrapByVisibleCharactersAndKeepColourSpansWhole) {
    const TestGame game({.scene = ""});
    const Log log;
    const std::string span = "<color=#004D8FFF>Два слова</color>";
    // Letters count, not bytes, and the gap between words is free: 5 + 5 fits into 10. A colour
    // span counts with its inner space, so 2 + 9 does not fit below, while 9 + 1 does.
    EXPECT_THAT(log.StripStringWrapWords("абвгд еёжзи к", 10), ElementsAre("абвгд еёжзи", "к"));
    EXPECT_THAT(log.StripStringWrapWords("ab " + span + " c", 10), ElementsAre("ab", span + " c"));
    EXPECT_THAT(log.StripStringWrapWords("a unbreakable b", 4), ElementsAre("a", "unbreakable", "b"));
    EXPECT_THAT(log.StripStringWrapWords("", 4), ElementsAre(""));
}

} // namespace
} // namespace vc
