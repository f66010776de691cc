/*
 * Checks which sound clip and which animation sheet belong to each event code, and how the sound
 * channel reacts to requests. One test sweeps codes and outcomes, collects the names returned and
 * looks up each in the assets. The next ones pin single choices by outcome, random draw or
 * diplomatic answer. The last two play clips through SoundManager and read the result from the
 * audio device, so the order of their calls matters: each check depends on what was left playing.
 */
#include <gmock/gmock.h>

#include <set>

#include "presentation/animations.h"
#include "presentation/sound.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_sheet_player.h"
#include "support/language_scene.h"

namespace taldris::test {
namespace {

using namespace Animations;
using namespace Sound;

struct MediaTest : testing::Test, LanguageScene {
    MediaTest() { scene.add<SoundManager>(); }
};

TEST_F(MediaTest, EveryCodeHasItsClipAndItsOwnSheet) {
    std::set<std::string_view> sounds;
    std::set<std::string_view> animations;
    // Codes go up one at a time to 1000 and then in steps of 1000, so round codes up to 7000 are
    // reached without trying everything between.
    for (int code = -1; code <= 7000; code += code < 1000 ? 1 : 1000) {
        for (int variant = -1; variant <= 6; ++variant) {
            // Variants above 0 draw 1 and the others 1000, which reaches both sides of each random
            // choice. Three draws are loaded afresh on each pass, enough for the spy sound, the
            // spy animation and the speech animation.
            device.random.draws.assign(3, variant > 0 ? 1 : 1000);
            game.resourceNotFound = variant > 0 ? 100 : 700;
            sounds.insert({GetOthersSoundByOP(OtherSound{code}), GetWarSoundByOP(WarOperation{code}, variant),
                           getSpySoundByOP(SpyResult{code}), getUNSoundByOP(UnitedNationsSound{code}),
                           GetRelationsSoundByOP(GetDiplomacySound(code, variant, variant)),
                           GetRelationsSoundByOP(RelationsSound{code})});
            animations.insert({GetResourceGifByOP(code), GetUNGifByOP_Large(UnitedNationsAnimation{code}),
                               GetSpyGifByOP_Large(SpyResult{code}), GetWarGifByOP_Large(WarOperation{code}, variant),
                               GetDiplomacyOP_Large(code, variant, variant), GetDiplomacyOP(code),
                               GetEndGameAnim_Large(code)});
        }
    }

    for (const std::string_view sound : sounds) {
        SoundManager::PlaySoundThread(sound, false);
        // The device holds the clip name without its extension. A clip that cannot be found leaves
        // the name empty, so this also proves that the clip exists.
        EXPECT_EQ(device.audio.clip + ".ogg", sound);
    }
    const GifDataContainer sheets(device.assets);
    for (const std::string_view animation : animations) {
        // A name without a sheet yields an empty GifData, which fails the comparison below instead
        // of reading an empty optional.
        const std::string texture = sheets.find(animation).value_or(GifData{}).texture;
        EXPECT_EQ(texture, fmt::format("Animations/{}.png", animation));
        EXPECT_TRUE(device.assets.exists(texture)) << animation;
    }
}

TEST_F(MediaTest, BattlesSoundAndLookLikeTheirOutcome) {
    // Sound and animation can part ways: operation 124 plays moveforces.ogg but shows nonews_l. An
    // unknown code such as 8 falls back to nonews for both.
    const std::tuple<int, int, std::string_view, std::string_view> cases[]{
        {9, 2, "nwatombomb.ogg", "nwatombomb_l"},
        {9, 0, "nwfballisticmissiles.ogg", "nwfballisticmissiles_l"},
        {6, 1, "nwsballisticmissilesche.ogg", "nwsballisticmissileschemical_l"},
        {123, 0, "nwfcommandoattack.ogg", "nwfcommandoattack_l"},
        {71, -1, "nonews.ogg", "nonews_l"},
        {130, -1, "hurricane.ogg", "hurricane_l"},
        {101, 0, "moveforces.ogg", "moveforces_l"},
        {124, 1, "moveforces.ogg", "nonews_l"},
        {8, 1, "nonews.ogg", "nonews_l"},
    };
    for (const auto& [code, win, sound, animation] : cases) {
        EXPECT_EQ(GetWarSoundByOP(WarOperation{code}, win), sound) << code;
        EXPECT_EQ(GetWarGifByOP_Large(WarOperation{code}, win), animation) << code;
    }
}

TEST_F(MediaTest, OnlyPlainFailuresAndSpeechesDraw) {
    EXPECT_EQ(getSpySoundByOP(SpyResult::MoneyTheftFailed), "nsstealmoneyfail.ogg");
    EXPECT_EQ(GetSpyGifByOP_Large(SpyResult::SatelliteFailed), "nonews_l");
    EXPECT_THAT(device.random.bounds, testing::IsEmpty());

    // The choice changes between 499 and 500: the first picks variant 1, the second variant 2. The
    // bounds checked below differ as well, 1000 for the sounds and 1001 for the animations.
    device.random.draws = {499, 500, 500, 499};
    EXPECT_EQ(getSpySoundByOP(SpyResult::MilitaryIntelligenceFailed), "nsspyfail1.ogg");
    EXPECT_EQ(getSpySoundByOP(SpyResult::InfiltrationFailed), "nsspyfail2.ogg");
    EXPECT_EQ(GetSpyGifByOP_Large(SpyResult::FramingFailed), "nsspyfail2_l");
    EXPECT_EQ(GetUNGifByOP_Large(UnitedNationsAnimation::Speech), "un_speak1_l");
    EXPECT_EQ(device.random.bounds, (decltype(device.random.bounds){{1, 1000}, {1, 1000}, {1, 1001}, {1, 1001}}));
}

TEST_F(MediaTest, DiplomacyReadsTheAnswerThatBelongsToTheAction) {
    // The columns are action, cease-fire answer, threat answer, sound and animation. For action 1
    // the threat stays at 1 while the cease-fire answer goes from 0 to 2, and the sound moves from
    // 10 to 13.
    const std::tuple<int, int, int, int, std::string_view> cases[]{
        {1, 0, 1, 10, "nrceasefireno_l"},          {1, 2, 1, 13, "nrimproverelations_l"},
        {3, 0, 1, 11, "nrthreatmilitaryaction_l"}, {16, 5, 0, 6, "nrceasefireno_l"},
        {16, 0, 4, 16, "nragreetohelp_l"},         {15, 0, 0, 13, "bringforces_l"},
        {31, 9, 9, 8, "nrthreatmilitaryaction_l"},
    };
    for (const auto& [action, ceaseFire, threat, sound, animation] : cases) {
        EXPECT_EQ(GetDiplomacySound(action, ceaseFire, threat), RelationsSound{sound}) << action;
        EXPECT_EQ(GetDiplomacyOP_Large(action, ceaseFire, threat), animation) << action;
    }
}

TEST_F(MediaTest, TheChannelIgnoresShortNamesButFallsSilentForAnUnknownClip) {
    SoundManager::PlaySoundThread("gameenter.wav", true);
    // None of these names has more than five characters, and the clip already playing stays. The
    // six of "ab.ogg" are enough to be looked up, and as no such clip exists the channel is
    // emptied.
    for (const char* name : {"", "-1", "a.ogg"}) SoundManager::PlaySoundThread(name, false);
    EXPECT_EQ(device.audio.clip, "gameenter");
    EXPECT_TRUE(device.audio.looping);
    EXPECT_EQ(device.audio.volume, 0.5F);

    SoundManager::PlaySoundThread("ab.ogg", false);
    EXPECT_EQ(device.audio.clip, "");
}

TEST_F(MediaTest, TurningSoundOffStartsNothingNewAndStopsNothing) {
    SoundManager::PlaySoundThread("warroom.ogg", true);
    // The setting is read when a clip is requested, so the music already playing goes on until
    // StopSound, which works with sound turned off too.
    game.playerSettings().sound = false;
    SoundManager::PlaySoundThread("click.ogg", false);
    EXPECT_EQ(device.audio.clip, "warroom");

    SoundManager::StopSound();
    EXPECT_EQ(device.audio.clip, "");
}

}  // namespace
}  // namespace taldris::test
