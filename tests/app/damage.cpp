/*
 * Turns one sound sample, be it a reply body, a JSON document or a posted form, into a list of
 * damaged ones, each with a text that tells how it was damaged. JSON is parsed once, its paths are
 * listed, and for each path a copy of the whole document is changed at that place alone. Sealed
 * records are damaged twice over: as ciphertext, and as values that are opened, changed one at a
 * time and sealed again with the same cipher. The samples passed in stay unchanged.
 */
#include "damage.h"

#include <fmt/format.h>

#include <climits>
#include <cstdlib>

namespace taldris::test {
namespace {

using Json = nlohmann::json;
using Path = Json::json_pointer;
using Texts = std::vector<std::string>;

// The last two are numbers still, but neither fits a signed 64-bit integer.
const std::vector<Json> wrongTypes{nullptr, true, "", "text", 0.5, Json::array({1}), {{"a", 1}}, 1e308, UINT64_MAX};
// The 64-bit limits do not fit an int. withExtremeNumbers leaves them out for that reason, while
// oddValues uses them all.
const std::vector<Json> extremes{INT_MAX, INT_MIN, -1, 0, 1'000'000, INT64_MAX, INT64_MIN};
const Texts oddTexts{"",   "2147483647", "text", "-2147483648",         "' OR 1=1; --",        "0",
                     "-1", "\xff\xfe",   "1.5",  "9223372036854775807", "-9223372036854775808"};

// One of the choices, in turn; or all of them.
template <typename T>
std::span<const T> someOf(const std::vector<T>& choices, std::size_t turn) {
    // The environment is read on the first call for each T and the answer is kept, so a later
    // change of the variable has no effect.
    static const bool isThorough = std::getenv("TALDRIS_THOROUGH") != nullptr;
    // The turn wraps around: with nine wrong types, turn 10 yields the choice at index 1, which is
    // true. The span points into the choices, which must outlive it.
    return isThorough ? std::span(choices) : std::span(choices).subspan(turn % choices.size(), 1);
}

std::string deeplyNested() {
    constexpr std::size_t depth = 20'000;
    return std::string(depth, '[') + std::string(depth, ']');
}

// A reply whose payload, when it travels as a JSON text, is opened up.
struct OpenReply {
    explicit OpenReply(const std::string& body) : json(Json::parse(body)) {
        // The body must be a JSON object, as value() throws on anything else. Without a "user" the
        // default null is found, which is no text.
        const Json user = json.value("user", Json());
        isPayloadAText = user.is_string() && user.get<std::string>().starts_with('{');
        if (isPayloadAText) json["user"] = Json::parse(user.get<std::string>());
    }

    std::string bodyOf(Json changed) const {
        // The damage may have removed "user", so it is looked for first; indexing would otherwise
        // add it again as null. A "user" that was replaced is still wrapped: 0.5 travels as the
        // text "0.5".
        if (isPayloadAText && changed.contains("user")) changed["user"] = changed["user"].dump();
        return changed.dump();
    }

    Json json;
    bool isPayloadAText;
};

// Every value below a path. The first row of a list stands for the others.
void addPaths(const Json& json, const Path& path, std::vector<Path>& paths) {
    if (!json.is_structured()) return;
    for (const auto& [key, value] : json.items()) {
        // A parent comes before its children, and the root itself is not listed. In a list the key
        // is the index as text, so the first row of "/user" gives "/user/0".
        paths.push_back(path / key);
        addPaths(value, path / key, paths);
        if (json.is_array()) break;
    }
}

std::vector<Path> pathsOf(const Json& json) {
    std::vector<Path> paths;
    addPaths(json, Path(), paths);
    return paths;
}

Json with(Json json, const Path& path, Json value) {
    json[path] = std::move(value);
    return json;
}

Json without(Json json, const Path& path) {
    // The parent of a top-level path is the empty pointer, which stands for the whole document.
    Json& parent = json[path.parent_pointer()];
    if (parent.is_array()) {
        // addPaths goes no further than the first row of a list, so a path that ends in a list
        // ends in 0.
        parent.erase(0);
    } else {
        parent.erase(path.back());
    }
    return json;
}

std::vector<Damaged<Json>> oddValues(const Json& sound) {
    std::vector<Damaged<Json>> all;
    const std::vector<Path> paths = pathsOf(sound);
    for (std::size_t turn = 0; turn < paths.size(); ++turn) {
        const Path& path = paths[turn];
        const auto put = [&](const Json& value) {
            all.push_back({path.to_string() + " = " + value.dump(), with(sound, path, value)});
        };
        // Without TALDRIS_THOROUGH a number gets three variants: missing, one wrong type and one
        // extreme. With it there are 1 + 9 + 7 = 17.
        all.push_back({"no " + path.to_string(), without(sound, path)});
        std::ranges::for_each(someOf(wrongTypes, turn), put);
        // The totals that stand beside PackageData get all seven extremes in either mode.
        const bool isTotal = path.back().starts_with("total") && sound[path.parent_pointer()].contains("PackageData");
        if (sound[path].is_number()) std::ranges::for_each(isTotal ? extremes : someOf(extremes, turn), put);
    }
    for (const Json& extreme : extremes) {
        Json json = sound;
        for (const Path& path : paths) {
            // The result code keeps its value, so that a reply is not turned into a refusal by its
            // code.
            if (json[path].is_number() && path.back() != "success") json[path] = extreme;
        }
        all.push_back({"all numbers = " + extreme.dump(), json});
    }
    return all;
}

// None when the text is no sealed record.
std::vector<Damaged<std::string>> oddRecords(const std::string& sealed, const MCrypt& cipher) {
    const auto values = sealed.empty() ? std::nullopt : cipher.openRecord(sealed);
    if (!values) return {};

    // These four damage the sealed text itself. The loop below seals its changes properly, so that
    // the odd value gets past the opening and reaches the code that uses it.
    std::vector<Damaged<std::string>> all{
        {"cut inside a block", sealed.substr(0, sealed.size() - 2)},
        {"cut between blocks", sealed.substr(0, 2 * MCrypt::blockSize)},
        {"twice", sealed + sealed},
        {"backward", {sealed.rbegin(), sealed.rend()}},
    };
    for (std::size_t index = 0; index < values->size(); ++index) {
        for (const std::string& odd : someOf(oddTexts, index)) {
            Texts changed = *values;
            changed[index] = odd;
            all.push_back({fmt::format("value {} = {}", index, odd), cipher.sealRecord(changed)});
        }
    }
    return all;
}

}  // namespace

std::vector<Damaged<std::string>> unreadableBodies(const std::string& sound) {
    // The last three are well-formed JSON, so parsing alone does not turn them away. The length 3
    // is given because the text starts with a zero byte, at which a plain literal would end.
    return {{"empty", ""},
            {"cut in half", sound.substr(0, sound.size() / 2)},
            {"cut at the end", sound.substr(0, sound.size() - 1)},
            {"after a warning", "Warning: something is undefined " + sound},
            {"not text", std::string("\0\xff\xfe", 3)},
            {"an error page", "<html><body><h1>502 Bad Gateway</h1></body></html>"},
            {"no object", "[1]"},
            {"a negative code", R"({"success":-1})"},
            {"deeply nested", R"({"success":)" + deeplyNested() + "}"}};
}

std::vector<Damaged<std::string>> oddBodies(const std::string& sound, const MCrypt& cipher) {
    const OpenReply reply(sound);
    std::vector<Damaged<std::string>> all;
    // Each changed document is closed up again, so that a payload that came as a text leaves as
    // one.
    for (auto& [how, json] : oddValues(reply.json)) all.push_back({how, reply.bodyOf(std::move(json))});

    const Path record("/user/PackageData/0/missionData");
    if (reply.json.contains(record)) {
        for (const auto& [how, sealed] : oddRecords(reply.json[record], cipher)) {
            all.push_back({"record " + how, reply.bodyOf(with(reply.json, record, sealed))});
        }
    }
    all.push_back({"a deeply nested payload", R"({"success":1,"user":)" + deeplyNested() + "}"});
    // Code 1 is the success, so the refusals begin at 2. These fifteen bodies carry the code and
    // nothing else.
    constexpr int lastRefusal = 16;
    for (int code = 2; code <= lastRefusal; ++code) {
        all.push_back({fmt::format("code {} alone", code), Json{{"success", code}}.dump()});
    }
    return all;
}

std::string withExtremeNumbers(const std::string& sound, RandomSource& random) {
    OpenReply reply(sound);
    for (const Path& path : pathsOf(reply.json)) {
        // The draw comes last, so only numbers other than the code use up a random value. One in
        // twelve of them goes on.
        if (!reply.json[path].is_number() || path.back() == "success" || random.between(1, 12) > 1) continue;
        // Only what 32 bits hold, so that the reply is accepted.
        const Json& extreme = extremes[random.between(0, std::ssize(extremes) - 1)];
        if (std::in_range<int>(extreme.get<std::int64_t>())) reply.json[path] = extreme;
    }
    return reply.bodyOf(reply.json);
}

std::vector<Damaged<std::string>> oddDocuments(const std::string& sound) {
    std::vector<Damaged<std::string>> all;
    for (const auto& [how, json] : oddValues(Json::parse(sound))) all.push_back({how, json.dump()});
    return all;
}

std::vector<Damaged<Form>> oddForms(const Form& sound, const MCrypt& cipher) {
    std::vector<Damaged<Form>> all;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const auto& [name, value] = sound[index];
        // Each variant starts as a copy of the sound form, in which the field at this index is
        // then overwritten. The order of the fields stays the same.
        const auto put = [&, &name = name](const std::string& how, const std::string& odd) {
            all.push_back({name + " " + how, sound});
            all.back().thing[index].second = odd;
        };
        all.push_back({"no " + name, sound});
        all.back().thing.erase(all.back().thing.begin() + static_cast<std::ptrdiff_t>(index));
        // These three fields are left out in turn, but get no odd values.
        if (name == "deviceUniqueID" || name == "cSecretKey" || name == "worldID") continue;

        for (const std::string& odd : oddTexts) put("= " + odd, odd);
        put("very long", std::string(100'000, '7'));
        for (const auto& [how, sealed] : oddRecords(value, cipher)) put(how, sealed);
    }
    return all;
}

}  // namespace taldris::test
