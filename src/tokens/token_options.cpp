/*
 * Holds the catalogue of token options and finds an option by its id. Small builders turn each
 * kind of option into the same record: an id, the member of the game state that belongs to it, a
 * price, its texts and, for some, how it repeats. Spy missions, United Nations demands and loans
 * draw part of that from their own tables, so the catalogue adds little more than id and price.
 * Most texts are functions, so the wording is looked up when it is asked for and not when the
 * catalogue is built. The catalogue is built at the first search and kept from then on.
 */
#include "tokens/token_options.h"

#include "combat/operation_texts.h"
#include "espionage/spy_missions.h"
#include "tokens/action_descriptions.h"
#include "tokens/loans.h"

namespace taldris {
namespace {

using Repeat = TokenOption::Repeat;
using Texts = TokenOption::Texts;

constexpr Key spyGroup = Key::game_instructions221;
constexpr Key warGroup = Key::extra_package9;

// "Operation - Artillery Barrage": the group and the option, which a language writes as its other headings with a
// value, "Operation: Artillery Barrage".
std::string inGroup(Key group, const std::string& name) {
    return phraseOr(Key::phrase_heading_and_value, words(group, "-", name), group, name);
}

// Captures the two keys by value and joins them only when called, so the heading follows the
// wording in use at that moment.
Phrase groupTitle(Key group, Key name) {
    return [=] { return inGroup(group, text(name)); };
}

// A description repeats the option's name as its first line.
Texts plain(std::string sprite, Key name, std::vector<Key> details) {
    // The list is taken by value because it is changed here: a name N with details A and B becomes
    // N, A, B. The lambda below then keeps its own copy, which it needs because it outlives this
    // call.
    details.insert(details.begin(), name);
    return {std::move(sprite), name, [details] { return linesOf(details); }};
}

// Goes through plain() for the description, so its first line is the bare name, and puts the group
// into the title alone. The summary is not set here and keeps its default.
Texts grouped(Key group, std::string sprite, Key name, std::vector<Key> details) {
    const Texts texts = plain(std::move(sprite), name, std::move(details));
    return {texts.sprite, groupTitle(group, name), texts.description};
}

// Unless it has details of its own, a mission is told as help mode tells it.
TokenOption spyOption(int id, int price, SpyMission mission, const std::vector<Key>& details = {}) {
    // Dereferenced unchecked, so a mission may be used here only if findSpyMission knows it. Its
    // record supplies the state member, the sprite and the name, which keeps the option in step
    // with the mission.
    const SpyMissionInfo& info = *findSpyMission(mission);
    return {
        id, info.option, price,
        grouped(spyGroup, std::string(info.sprite), info.name, details.empty() ? spyMissionLines(mission) : details)};
}

// The image is fetched once, when the catalogue is built, but the title and message are asked for
// on each call. Both use the result of describeWarOperation unchecked, so it must know every
// operation passed in.
Texts operationTexts(WarOperation operation) {
    return {War::CheckWarImage(codeOf(operation)),
            [=] { return inGroup(warGroup, describeWarOperation(operation)->title); },
            [=] { return describeWarOperation(operation)->message; }};
}

// Works as spyOption does: the request type supplies the state member, the sprite and the name,
// and must be one that findRequestType knows.
TokenOption demandOption(int id, int price, UnitedNations::RequestType type) {
    const auto& info = *UnitedNations::findRequestType(codeOf(type));
    Texts texts = grouped(Key::united_nations_1, info.sprite, info.demand, {resolutionEffect(type)});
    // The title carries the United Nations group, but the summary is the bare demand, so a row of
    // the options screen shows it without the heading.
    texts.summary = info.demand;
    return {id, info.tokenOption, price, std::move(texts)};
}

// The details come as a phrase and not as a list of keys, because some of them join two keys on
// one line. They stand between the name and a closing line that all these options share.
Texts protectionTexts(std::string sprite, Key name, Phrase details) {
    return {std::move(sprite),
            [=] { return phrase(Key::phrase_technology_type, Key::technology, "-", Key::GAMEDETX48, name); },
            [=] { return lines(name, details(), Key::GAMEUPDATE1016); }};
}

// Builds the terms by appending to one string: an opening line without a mark, then nine lines
// that each begin with a star.
std::string loanTerms() {
    std::string terms = text(Key::multiplayer437);
    for (const Key term :
         {Key::multiplayer426, Key::multiplayer428, Key::multiplayer431, Key::multiplayer432, Key::multiplayer438,
          Key::multiplayer439, Key::multiplayer442, Key::multiplayer443, Key::multiplayer444}) {
        terms = lines(terms, words("*", term));
    }
    return terms;
}

// The plus sign is fixed, so the amount is expected to be positive: 250 gives the label followed
// by "+250", whereas -5 would read "+-5".
std::string gain(Key what, int amount) {
    return what + " +" + N0(amount);
}

// Both texts read the same fields that addToCountry() adds, so a changed loan changes its wording
// too. The lambdas hold their own copy of the loan.
TokenOption loanOption(const Loan& loan, std::string sprite, Key name) {
    const auto description = [loan, name] {
        const std::string gains = lines(gain(Key::GAMEDETX2, loan.civilians), gain(Key::money, loan.money),
                                        gain(Key::rpland, loan.land), gain(Key::MULTIPL138, loan.turns));
        // The extra line break sets the terms apart from the gains above them.
        return lines(words(Key::multiplayer433, name), Key::aid_package_5, Key::multiplayer434, gains,
                     "\n" + loanTerms());
    };
    // Money is written as everywhere else in prose, and so takes a line of its own.
    const auto summary = [loan, name] {
        // Money is shown in whole millions here but in full in the description. Land and turns
        // share the last line, so the summary stays at four lines with the name.
        return lines(name, gain(Key::GAMEDETX2, loan.civilians), Key::money + " +" + wholeMillions(loan.money),
                     words(gain(Key::rpland, loan.land), "/", gain(Key::MULTIPL138, loan.turns)));
    };
    // The state member is null because a loan leaves no option switched on: what it gives goes
    // straight to the country. Code that uses the member must therefore allow for null.
    return {loan.option, nullptr, loan.price, {std::move(sprite), name, description, summary}, Repeat::BuysAgain};
}

// Written out by hand because its title and two of its lines are phrases made of several keys,
// which plain() and grouped() cannot take.
Texts moreWorldsTexts() {
    return {"icon_multiplayer",
            [] {
                return phrase(Key::phrase_join_multiplayer_worlds, Key::GAMEUPDATE1272, Key::MULTIPL2,
                              Key::GAMEUPDATE1326);
            },
            [] {
                return lines(phrase(Key::phrase_worlds_at_a_time, Key::GAMEUPDATE1346, Key::GAMEUPDATE1308),
                             Key::GAMEUPDATE1401,
                             phrase(Key::phrase_more_world_options, "+", Key::GAMEUPDATE1275, Key::GAMEUPDATE1274,
                                    Key::GAMEUPDATE1309));
            }};
}

// The order of the entries does not matter for the search, but each id must appear once, since the
// search stops at the first match. The loans are taken by position, so the order of the loans
// table decides which sprite and name each one gets: loans[0], option 25, gets the first. An id
// that the options screen lists must not be removed here.
std::vector<TokenOption> catalogue() {
    using namespace Constants;
    using G = GameState;
    using M = SpyMission;
    using W = WarOperation;
    using U = UnitedNations::RequestType;
    // Marks the options that have no price in tokens; none of them has a row on the options
    // screen.
    constexpr int noCharge = 0;
    return {
        {freshStartOptionId, &G::gameOptions, TokensCostGameOption1,
         plain("flagleaderred", Key::multiplayer466, {Key::multiplayer467, Key::multiplayer468, Key::multiplayer469}),
         Repeat::BuysAgain},
        {noAdsOptionId,
         &G::noAdsOption,
         TokensCostNoAdsOption,
         {"icon_no_ads", Key::new_option_6, Key::new_option_6, Key::new_option_7},
         Repeat::BuysAgain},

        loanOption(loans[0], "icons_worldbank_1", Key::aid_package_1),
        loanOption(loans[1], "icons_worldbank_2", Key::aid_package_2),
        loanOption(loans[2], "icons_worldbank_3", Key::aid_package_3),

        spyOption(2, TokensCostSpyOption1, M::BombAirbase),
        spyOption(3, TokensCostSpyOption2, M::SabotageTechnology),
        spyOption(4, TokensCostSpyOption3, M::DamageEconomy),
        spyOption(5, TokensCostSpyOption4, M::SabotageMissiles),
        spyOption(6, TokensCostSpyOption5, M::SupportRebels),
        spyOption(7, TokensCostSpyOption6, M::AssassinateLeader,
                  {Key::GAMEDETX205, Key::game_instructions253, Key::GAMEDETX206}),
        spyOption(14, TokensCostSpyOption7, M::StealMoney, {Key::GAMEDETX523, Key::GAMEDETX524, Key::GAMEDETX525}),
        spyOption(15, TokensCostSpyOption8, M::CauseDissension, {Key::GAMEDETX537, Key::GAMEDETX526, Key::GAMEDETX527}),
        spyOption(16, TokensCostSpyOption9, M::FrameCountry, {Key::GAMEDETX529, Key::GAMEDETX530, Key::GAMEDETX531}),
        spyOption(22, TokensCostExtraOption1, M::RigElections, {Key::GAMEDETX909, Key::GAMEDETX882, Key::GAMEDETX883}),
        spyOption(23, TokensCostExtraOption2, M::InfiltrateRebels),
        {62, &G::extraOption14, TokensCostExtraOption14,
         grouped(spyGroup, "spy_investigate", Key::new_update5,
                 {Key::new_update6, Key::new_update22, Key::new_update7})},

        {8, &G::warOption1, TokensCostWarOption1, operationTexts(W::ArtilleryBarrage)},
        {9, &G::warOption2, TokensCostWarOption2, operationTexts(W::SeekAndDestroy)},
        {10, &G::warOption3, TokensCostWarOption3, operationTexts(W::NavalAttack)},
        {11, &G::warOption4, TokensCostWarOption4, operationTexts(W::DeepSeaAttack)},
        {12, &G::warOption5, TokensCostWarOption5, operationTexts(W::Blackjack)},
        {13, &G::warOption6, TokensCostWarOption6, operationTexts(W::BombWarheadPrograms)},
        {17, &G::warOption7, TokensCostWarOption7, operationTexts(W::StealthAttack)},
        {18, &G::warOption8, TokensCostWarOption8, operationTexts(W::StormAtSea)},
        {63, &G::extraOption15, TokensCostExtraOption15,
         grouped(warGroup, "war10", Key::new_update1, {Key::new_update2})},
        {64, &G::extraOption16, TokensCostExtraOption16, operationTexts(W::CyberAttack)},
        {71, &G::extraOption23, TokensCostExtraOption23,
         grouped(Key::war_room, "icon_generals", Key::GAMEUPDATE1009, {Key::GAMEUPDATE1010, Key::GAMEUPDATE1011})},

        demandOption(53, TokensCostExtraOption6, U::MakePeace),
        demandOption(54, TokensCostExtraOption7, U::Attack),
        demandOption(55, TokensCostExtraOption8, U::EconomicAid),
        demandOption(56, TokensCostExtraOption9, U::SendSpies),
        demandOption(57, TokensCostExtraOption10, U::BanTrade),
        demandOption(58, TokensCostExtraOption11, U::TryLeader),
        demandOption(59, TokensCostExtraOption12, U::Disarm),
        demandOption(60, TokensCostExtraOption13, U::GiveFreedom),

        // The options screen has no row for the rest.
        {19, &G::warOption9, TokensCostWarOption9,
         grouped(warGroup, "war_commando_attack", Key::GAMEDETX519,
                 {Key::GAMEDETX520, Key::GAMEDETX521, Key::GAMEDETX522})},
        {20, &G::warOption10, TokensCostWarOption10,  // military aid
         grouped(Key::relations, "relations_send_military_aid", Key::GAMEDETX532,
                 {Key::GAMEDETX533, Key::GAMEDETX534, Key::GAMEDETX535, Key::GAMEDETX536, Key::GAMEDETX538})},
        {21, &G::spyOption10, TokensCostSpyOption10,
         plain("game_difficulty", Key::GAMEDETX725,
               {Key::GAMEDETX728, Key::GAMEDETX726, Key::GAMEDETX727, Key::GAMEDETX729})},
        {24, &G::extraOption3, TokensCostExtraOption3,
         grouped(Key::relations, "relations_rebuild", Key::GAMEDETX903,
                 {Key::GAMEDETX904, Key::GAMEDETX905, Key::GAMEDETX906})},
        {51, &G::extraOption4, TokensCostExtraOption4,
         grouped(Key::relations, "relations_trade_embargo", Key::new_option_1, {Key::new_option_2})},
        {52, &G::extraOption5, TokensCostExtraOption5,
         grouped(Key::relations, "relations_demand_declare_war", Key::new_option_3,
                 {Key::new_option_4, Key::new_option_5})},
        {65, &G::extraOption17, noCharge,
         protectionTexts("t_blackout", Key::GAMEUPDATE1012,
                         [] { return lines(Key::GAMEUPDATE1013, words(Key::GAMEUPDATE1026, Key::GAMEDETX586)); })},
        {66, &G::extraOption18, noCharge,
         protectionTexts("t_gasmasks", Key::GAMEUPDATE1014,
                         [] { return lines(Key::GAMEUPDATE1015, Key::GAMEUPDATE1017); })},
        {67, &G::extraOption19, noCharge,
         protectionTexts("t_nuclearshelter", Key::GAMEUPDATE1019,
                         [] { return lines(Key::GAMEUPDATE1020, Key::GAMEUPDATE1018); })},
        {68, &G::extraOption20, noCharge, protectionTexts("t_uzbekguards", Key::GAMEUPDATE1021, Key::GAMEUPDATE1022)},
        {69, &G::extraOption21, noCharge, protectionTexts("t_safebank", Key::GAMEUPDATE1023, Key::GAMEUPDATE1024)},
        {70, &G::extraOption22, noCharge,
         grouped(Key::relations, "icon_military_bases", Key::GAMEUPDATE1260,
                 {Key::GAMEUPDATE1261, Key::GAMEUPDATE1262})},
        {72, &G::extraOption24, TokensCostExtraOption24,
         grouped(warGroup, "war_drones_attack", Key::GAMEUPDATE1027,
                 {Key::GAMEUPDATE1028, Key::GAMEUPDATE1033, Key::GAMEUPDATE1196})},
        {73, &G::extraOption25, TokensCostExtraOption25,
         grouped(spyGroup, "icon_encourage_revolution", Key::GAMEUPDATE1029,
                 {Key::GAMEUPDATE1034, Key::GAMEUPDATE1035, Key::GAMEUPDATE1036})},
        {74, &G::extraOption26, noCharge,
         plain("icons_resources", Key::resource1, {Key::GAMEUPDATE1037, Key::GAMEUPDATE1038, Key::GAMEUPDATE1039})},
        {75, &G::extraOption27, noCharge, plain("icon_statistics", Key::GAMEUPDATE1030, {Key::GAMEUPDATE1047})},
        {76, &G::extraOption28, noCharge,
         plain("icon_missions", Key::GAMEUPDATE1031, {Key::GAMEUPDATE1048, Key::GAMEUPDATE1049, Key::GAMEUPDATE1050})},
        {77, &G::extraOption29, noCharge, moreWorldsTexts(), Repeat::DoesNothing},
    };
}

}  // namespace

const TokenOption* findTokenOption(int id) {
    // Built at the first call and never changed after it, so the pointers handed out stay valid
    // until the program ends. Callers rely on this: the buttons of the options screen keep
    // references to the options.
    static const std::vector<TokenOption> options = catalogue();
    const auto found = std::ranges::find(options, id, &TokenOption::id);
    // Null for an unknown id. The pop-up tests for that, while the options screen does not,
    // because it asks only for ids from its own fixed list.
    return found == options.end() ? nullptr : &*found;
}

}  // namespace taldris
