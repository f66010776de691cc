#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/reply_keys.h"
#include "core/request.h"
#include "core/save_data.h"
#include "core/vek_handler.h"
#include "engine/scene.h"
#include "support/scripted_services.h"

namespace taldris::test {

// A game-state object alone in a scene, with a scripted server.
class GameFixture : public testing::Test, public ScriptedServices {
protected:
    GameFixture() {
        game.setActive(true);
        game.deviceUniqueID = "device";
        game.worldID = 100;
    }

    // Launches the request and lets the server answer it.
    const Post& exchange(const Request& request, const nlohmann::json& reply) {
        game.launch(request);
        answerLast(reply);
        return http.posts.back();
    }

    void answerLast(const nlohmann::json& reply) {
        http.posts.back().answer(reply.dump());
        scene.runFrame(0);
    }

    // A success whose payload is sent as a JSON text.
    static nlohmann::json successWith(const nlohmann::json& payload) {
        return {{"success", 1}, {"user", payload.dump()}};
    }

    // Every key with its position in the table, counted from 1, as its value.
    static nlohmann::json numberedPayload(const ReplyKeys& keys) {
        nlohmann::json payload;
        for (const ReplyKey& key : keys) payload[key.name] = std::to_string(&key - keys.data() + 1);
        return payload;
    }

    // A post's fields after the first `common` ones.
    static Form ownFields(const Post& post, int common) { return {post.form.begin() + common, post.form.end()}; }

    nlohmann::json savedFile() const { return nlohmann::json::parse(files.contents.at("TaldrisDB.json")); }

    Scene scene{services()};
    Vek_Handler& game = scene.add<Vek_Handler>(Settings{.domainWorldID100 = "https://game.example/",
                                                        .secretKey = "0123456789abcdef",
                                                        .IV = "fedcba9876543210",
                                                        .baKey = "twelve-chars"});
};

}  // namespace taldris::test
