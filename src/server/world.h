#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mcrypt.h"
#include "core/settings.h"
#include "engine/standard_services.h"
#include "server/mail.h"
#include "server/secrets.h"

namespace taldris::server {

class Call;
class Sql;
class Transaction;
struct Answer;
struct Script;

// The action of an address or path that ends in "tq/mob_game_<action>.php"; empty for any other.
std::string_view actionOf(std::string_view address);

// The practice world: a stand-in for the game server that answers its scripts. Any thread may call it.
class World {
public:
    static constexpr const char* fileName = "practice-world.sqlite";

    // Opens the world in a folder, or founds one there; without a folder it lives in memory. Throws when it cannot.
    World(const Settings& settings, const Clock& clock, std::uint64_t seed,
          std::optional<std::filesystem::path> folder = {});
    ~World();

    // The body of the reply, or nothing when there is no such script. Throws when the database fails.
    std::optional<std::string> handle(std::string_view action, const Form& form);
    // The same with the request's own secrets. Throws `HashesPending` when they defer a hash: then nothing has
    // changed, and the seeded draws are as they were, so that the request may run again once it is made.
    std::optional<std::string> handle(std::string_view action, const Form& form, Secrets& secrets);

    // Works on the world directly, in one transaction.
    void transact(const std::function<void(Transaction&)>& work);
    // The e-mails since the world was opened. With a folder, each is a file in its "outbox" too.
    std::vector<Mail> sentMail() const;

private:
    Answer answer(const Script& script, const Form& form, Secrets& secrets);
    void admit(const Script& script, Call& call) const;
    void commit(Transaction& work);

    const Clock& clock_;
    SeededRandom random_;
    const MCrypt cipher_;
    const std::string sealedClientKey_;
    const std::optional<std::filesystem::path> folder_;
    const std::unique_ptr<Sql> sql_;
    std::vector<Mail> sentMail_;
    mutable std::mutex mutex_;
};

}  // namespace taldris::server
