#include "server/world.h"

#include <fmt/format.h>

#include <fstream>

#include "server/areas.h"
#include "server/outbox.h"

namespace taldris::server {
namespace {

// The file's `user_version`, which is 0 until a world has been founded in it.
constexpr int worldFormat = 1;

// The world holds every device identifier, and a device's identifier is all that it shows to be its player's. SQLite
// gives its log and shared-memory files the mode of the database, so only the owner may read any of them.
void keepToOwner(const std::filesystem::path& database) {
    namespace fs = std::filesystem;
    if (!fs::exists(database)) std::ofstream{database};
    for (const auto* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::permissions(database.string() + suffix, fs::perms::owner_read | fs::perms::owner_write, absent);
    }
}

std::string databaseIn(const std::optional<std::filesystem::path>& folder) {
    if (!folder) return ":memory:";
    std::filesystem::create_directories(*folder);
    const auto database = *folder / World::fileName;
    keepToOwner(database);
    return database.string();
}

void foundIfNew(Transaction& world) {
    const int format = world.sql.value("PRAGMA user_version");
    if (format == worldFormat) return;
    if (format != 0) throw std::runtime_error("The practice world was made by another version of the game");

    world.sql.execute(Transaction::schema());
    for (const Area& area : allAreas()) world.sql.execute(std::string(area.schema));
    for (const Area& area : allAreas()) {
        if (!area.seed) continue;
        area.seed(world);
        world.save();
    }
    world.sql.execute(fmt::format("PRAGMA user_version = {}", worldFormat));
}

}  // namespace

std::string_view actionOf(std::string_view address) {
    constexpr std::string_view prefix = "/tq/mob_game_";
    constexpr std::string_view suffix = ".php";
    const auto start = address.rfind(prefix);
    if (start == std::string_view::npos || !address.ends_with(suffix)) return {};
    address.remove_suffix(suffix.size());
    return address.substr(start + prefix.size());
}

World::World(const Settings& settings, const Clock& clock, std::uint64_t seed,
             std::optional<std::filesystem::path> folder)
    : clock_(clock),
      random_(seed),
      cipher_(settings.secretKey, settings.IV),
      sealedClientKey_(cipher_.sealClientKey(settings.baKey)),
      folder_(std::move(folder)),
      sql_(std::make_unique<Sql>(databaseIn(folder_))) {
    transact(foundIfNew);
}

World::~World() = default;

std::optional<std::string> World::handle(std::string_view action, const Form& form) {
    Secrets secrets;
    return handle(action, form, secrets);
}

std::optional<std::string> World::handle(std::string_view action, const Form& form, Secrets& secrets) {
    const Script* script = findScript(action);
    if (!script) return std::nullopt;
    const std::scoped_lock lock(mutex_);
    const auto drawsBefore = random_.mark();
    try {
        return answer(*script, form, secrets).body();
    } catch (const HashesPending&) {
        random_.rewindTo(drawsBefore);
        throw;
    }
}

void World::transact(const std::function<void(Transaction&)>& work) {
    const std::scoped_lock lock(mutex_);
    Secrets secrets;
    Transaction world(*sql_, clock_.unixSeconds(), random_, cipher_, secrets);
    work(world);
    commit(world);
}

std::vector<Mail> World::sentMail() const {
    const std::scoped_lock lock(mutex_);
    return sentMail_;
}

Answer World::answer(const Script& script, const Form& form, Secrets& secrets) {
    try {
        Call call(*sql_, clock_.unixSeconds(), random_, cipher_, secrets, form);
        admit(script, call);
        if (script.caller == Caller::Country) {
            runHooks(&Area::timePasses, call);
            call.save();
        }
        Answer result = script.run(call);
        commit(call);
        return result;
    } catch (const Refusal& refusal) {
        return {refusal.code};
    } catch (const MalformedForm&) {
        return {script.refusals.malformedForm};
    }
}

void World::admit(const Script& script, Call& call) const {
    if (script.caller == Caller::Anyone) return;
    require(call.text("cSecretKey") == sealedClientKey_, script.refusals.badClientKey);
    call.playerId = call.sql.value("SELECT uID FROM accounts WHERE device = ?", call.device());
    if (script.caller == Caller::Account) require(call.playerId != 0, script.refusals.unknownPlayer);
    if (script.caller == Caller::Country) require(call.findCountry(call.playerId), script.refusals.unknownPlayer);
}

// A letter that cannot be written undoes its request, whose reply is then an error: a change reported as failed must
// not stand, and a new password must not be set that no letter gives.
void World::commit(Transaction& work) {
    std::optional<StagedLetters> letters;
    if (folder_) letters.emplace(*folder_ / "outbox", work.mailToSend(), clock_.unixMilliseconds(), sentMail_.size());
    std::vector<Mail> sent = work.commit();
    if (letters) letters->putIn();
    std::ranges::move(sent, std::back_inserter(sentMail_));
}

}  // namespace taldris::server
