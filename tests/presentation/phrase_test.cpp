#include <gmock/gmock.h>

#include <tuple>

#include "presentation/language_id.h"
#include "presentation/wording.h"
#include "support/language_scene.h"
#include "support/language_texts.h"

namespace taldris {
namespace {

// The patterns and words are given here, in German and Chinese, so that a translator's better wording breaks nothing.
struct PhraseTest : testing::Test, test::LanguageScene {
    PhraseTest() {
        for (const auto& [code, key, given] : texts) test::giveText(device.assets, code, key, given);
    }
    ~PhraseTest() override { Language::GlobalLanguageVariable = LanguageId::English; }

    static constexpr std::tuple<const char*, const char*, const char*> texts[] = {
        {"de", "phrase_alliance_title", "Allianz %1$s"},
        {"de", "phrase_vote_answer", "Mit %2$s stimmen"},
        {"de", "united_nations_55", "Ja"},
        {"zh-Hans", "phrase_missile_attack", "%3$s%4$s%1$s%2$s"},
        {"zh-Hans", "game_instructions289", "\u5BFC\u5F39"},  // 导弹
        {"zh-Hans", "attack_window", "\u653B\u51FB"},         // 攻击
        {"zh-Hans", "warhead_type2", "\u6838"},               // 核
        {"zh-Hans", "attack_results7", "\u5F39\u5934"},       // 弹头
    };
};

// The alliance's title is "Concord Alliance" in English, which gives no pattern, and "Allianz Concord" in German.
TEST_F(PhraseTest, ALanguagesPatternOrdersThePiecesAndElseTheCodeJoinsThem) {
    struct Case {
        const char* what;
        int languageId;
        std::function<std::string()> composed;
        std::string expected;
    };
    const Case cases[] = {
        {"no pattern", LanguageId::English,
         [] { return phrase(Key::phrase_alliance_title, "Concord", Key::multiplayer133); }, "Concord Alliance"},
        {"no pattern, own separator", LanguageId::English,
         [] { return phraseJoinedBy(Key::phrase_news_date, " : ", Key::GAMEDETX345, "12/29/2026"); },
         "Date : 12/29/2026"},
        {"a piece left out", LanguageId::German,
         [] { return phrase(Key::phrase_alliance_title, "Concord", Key::multiplayer133); }, "Allianz Concord"},
        {"pieces out of order", LanguageId::ChineseS,
         [] {
             return phrase(Key::phrase_missile_attack, Key::game_instructions289, Key::attack_window,
                           Key::warhead_type2, Key::attack_results7);
         },
         "核弹头导弹攻击"},
        {"only the second piece", LanguageId::German,
         [] { return phrase(Key::phrase_vote_answer, Key::united_nations_52, Key::united_nations_55); },
         "Mit Ja stimmen"},
        // A pattern that names a piece which the code does not give shows the place, so that the fault is seen.
        {"a missing place", LanguageId::ChineseS,
         [] { return phrase(Key::phrase_missile_attack, Key::game_instructions289, Key::attack_window); },
         "%3$s%4$s导弹攻击"},
    };
    for (const auto& [what, languageId, composed, expected] : cases) {
        Language::GlobalLanguageVariable = languageId;
        EXPECT_EQ(composed(), expected) << what;
    }
}

}  // namespace
}  // namespace taldris
