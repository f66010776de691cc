/*
 * Runs the game's server inside the test process and gives tests two ways to it. Posts of the
 * scripted transport arrive through the responder that the constructor installs, while the helpers
 * call the world directly with the fields a device would add, and codeOf, payloadOf and join all
 * go through post.
 */
#include "support/practice_world.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/request.h"

namespace taldris::test {

using server::Json;

PracticeWorld::PracticeWorld(ScriptedServices& services, std::optional<std::filesystem::path> folder)
    : settings(Settings::load(services.assets)),
      world(settings, services.clock, 1, std::move(folder)),
      services_(services) {
    // The lambda holds this object, which is why the destructor takes it out again. An unknown
    // action is answered with a body here, whereas post throws.
    services.http.responder = [this](const Post& post) {
        // Without a base address in the settings, a script's address starts at its folder.
        post.answer(world.handle(server::actionOf("/" + post.url), post.form).value_or("Not Found"));
    };
}

Json PracticeWorld::post(std::string_view action, Form fields, const std::string& device) {
    fields.emplace_back("deviceUniqueID", device.empty() ? services_.device.id : device);
    fields.emplace_back("cSecretKey", MCrypt(settings.secretKey, settings.IV).sealClientKey(settings.baKey));
    fields.emplace_back("worldID", "100");
    const auto body = world.handle(action, fields);
    if (!body) throw std::runtime_error(fmt::format("There is no script {}", action));
    return Json::parse(*body);
}

int PracticeWorld::codeOf(std::string_view action, Form fields, const std::string& device) {
    return post(action, std::move(fields), device).at("success");
}

Json PracticeWorld::payloadOf(std::string_view action, Form fields, const std::string& device) {
    const Json reply = post(action, std::move(fields), device);
    if (reply.at("success") != successCode) throw std::runtime_error(fmt::format("{} gave {}", action, reply.dump()));
    // The object may come as JSON text in a string, as the first element of an array, or plainly;
    // without a "user" field the result is null.
    const Json user = reply.value("user", Json());
    if (user.is_string()) return Json::parse(user.get<std::string>());
    return user.is_array() ? user.at(0) : user;
}

int PracticeWorld::join(const std::string& leader, const std::string& device) {
    // The device gets its number first and founds its country second. Going through payloadOf
    // makes a refusal of either step throw.
    const int playerId = payloadOf("user_load_data", {}, device).at("uID");
    payloadOf("user_join_world",
              {{"selectedLeaderName", leader},
               {"selectedLeaderTitle", "1"},
               {"selectedCountryName", leader + "land"},
               {"selectedCapitalName", leader + "ton"},
               {"selectedGovernmentType", "4"}},
              device);
    return playerId;
}

GameState PracticeWorld::country(int playerId) {
    GameState copy;
    // The callback returns nothing, so the state leaves the transaction through the captured copy.
    world.transact([&](server::Transaction& transaction) { copy = transaction.described(playerId); });
    return copy;
}

GameState PracticeWorld::account(int playerId) {
    GameState copy;
    world.transact([&](server::Transaction& transaction) { copy = transaction.account(playerId); });
    return copy;
}

}  // namespace taldris::test
