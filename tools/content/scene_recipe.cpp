#include "content/scene_recipe.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Script commands a recipe may carry, copied as written. "set" and "KEYFRAMES" are left out: their
// keyframe blocks would have to follow them, and the camera's keys come from the shots.
const char* const scriptCommands[] = {"next", "world", "regnext", "regworld", "random", "regrandom",
    "cycle", "reset", "orient", "crosslook", "fback", "fout", "wback", "wout", "expfog", "linefog",
    "fogcolor", "soff"};

constexpr size_t lineLimit = 127;      // a script line
constexpr size_t nameLimit = 15;       // names after "world", "orient" and "crosslook"
constexpr size_t nextNameLimit = 31;   // the next script's name with its number and ".txt"

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool isNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0';
}

std::string fixed(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Reads the shot parameters after the kind word: each parameter word is followed by its numbers.
class ShotReader {
public:
    ShotReader(const std::vector<std::string>& w, std::string& error) : w_(w), error_(error) {}

    bool read(Shot& shot)
    {
        for (size_t i = 1; i < w_.size();) {
            const std::string& key = w_[i++];
            if (key == "ease") {
                shot.ease = true;
                continue;
            }
            double* target = nullptr;
            size_t wanted = 0, optional = 0;
            if (!slot(shot, key, target, wanted, optional))
                return fail("unknown shot parameter \"" + key + "\"");
            for (size_t n = 0; n < wanted + optional; ++n) {
                double v = 0;
                if (i >= w_.size() || !isNumber(w_[i], v)) {
                    if (n < wanted)
                        return fail("\"" + key + "\" needs " + std::to_string(wanted) + " numbers");
                    target[n] = target[n - 1];  // the second value of a range repeats the first
                    continue;
                }
                target[n] = v;
                ++i;
            }
            seen_[key] = true;
        }
        return true;
    }

    bool has(const char* key) const { return seen_.count(key) != 0; }
    bool fail(const std::string& what)
    {
        error_ = what;
        return false;
    }

private:
    static bool slot(Shot& s, const std::string& key, double*& target, size_t& wanted, size_t& optional)
    {
        struct Slot {
            const char* key;
            double* target;
            size_t wanted, optional;
        };
        const Slot slots[] = {{"around", &s.around.x, 3, 0}, {"look", &s.look.x, 3, 0},
            {"from", &s.from.x, 3, 0}, {"to", &s.to.x, 3, 0}, {"at", &s.from.x, 3, 0},
            {"radius", s.radius, 1, 1}, {"height", s.height, 1, 1}, {"angle", s.angle, 2, 0},
            {"bearing", s.angle, 1, 1}, {"elevation", s.height, 1, 1}, {"distance", s.distance, 2, 0},
            {"for", &s.seconds, 1, 0}};
        for (const Slot& entry : slots)
            if (key == entry.key) {
                target = entry.target;
                wanted = entry.wanted;
                optional = entry.optional;
                return true;
            }
        return false;
    }

    const std::vector<std::string>& w_;
    std::string& error_;
    std::map<std::string, bool> seen_;
};

bool needs(ShotReader& reader, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!reader.has(key))
            return reader.fail(std::string("the shot needs \"") + key + "\"");
    return true;
}

bool parseShot(const std::vector<std::string>& w, Shot& shot, std::string& error)
{
    const std::string& kind = w[0];
    shot.kind = kind == "orbit" ? ShotKind::Orbit
        : kind == "flyby"       ? ShotKind::FlyBy
        : kind == "approach"    ? ShotKind::Approach
                                : ShotKind::Hold;
    ShotReader reader(w, error);
    if (!reader.read(shot))
        return false;
    bool complete = false;
    switch (shot.kind) {
    case ShotKind::Orbit:
        complete = needs(reader, {"around", "radius", "angle", "for"});
        if (!reader.has("look"))
            shot.look = shot.around;
        break;
    case ShotKind::FlyBy: complete = needs(reader, {"from", "to", "look", "for"}); break;
    case ShotKind::Approach:
        complete = needs(reader, {"look", "bearing", "elevation", "distance", "for"});
        break;
    case ShotKind::Hold: complete = needs(reader, {"at", "look", "for"}); break;
    }
    if (complete && shot.seconds <= 0)
        return reader.fail("a shot lasts more than 0 seconds");
    return complete;
}

bool isShot(const std::string& word)
{
    return word == "orbit" || word == "flyby" || word == "approach" || word == "hold";
}

bool checkCommand(const std::vector<std::string>& w, const std::string& line, std::string& error)
{
    bool known = false;
    for (const char* command : scriptCommands)
        known = known || w[0] == command;
    if (!known) {
        error = "unknown line \"" + line + "\"";
        return false;
    }
    if (line.size() > lineLimit) {
        error = "line longer than " + std::to_string(lineLimit) + " characters";
        return false;
    }
    const bool named = w[0] == "world" || w[0] == "regworld" || w[0] == "orient" || w[0] == "crosslook";
    for (size_t i = 1; named && i < w.size() && i < 3; ++i)
        if (w[i].size() > nameLimit) {
            error = "name \"" + w[i] + "\" longer than " + std::to_string(nameLimit) + " characters";
            return false;
        }
    if ((w[0] == "next" || w[0] == "regnext") && w.size() > 1 && w[1].size() + 6 > nextNameLimit) {
        error = "next scene name \"" + w[1] + "\" too long";
        return false;
    }
    return true;
}

// The fade shorthands become fade windows once the scene's length is known.
std::string expandFade(const std::vector<std::string>& w, double length)
{
    double seconds = 0;
    isNumber(w[1], seconds);
    if (w[0] == "fadein")
        return "fback 0.00 " + fixed(seconds);
    if (w[0] == "flashin")
        return "wback 0.00 " + fixed(seconds);
    const char* window = w[0] == "fadeout" ? "fout " : "wout ";
    return window + fixed(length - seconds) + " " + fixed(length);
}

bool isFade(const std::string& word)
{
    return word == "fadein" || word == "fadeout" || word == "flashin" || word == "flashout";
}

struct BlockState {
    SceneRecipe scene;
    std::vector<std::vector<std::string>> fades;  // with the index of the command they stand at
    std::vector<size_t> fadeAt;
    bool open = false;
};

bool finishBlock(BlockState& state, std::vector<SceneRecipe>& scenes, std::string& error)
{
    SceneRecipe& scene = state.scene;
    if (scene.shots.empty()) {
        error = "scene \"" + scene.name + "\" has no shot";
        return false;
    }
    const double length = sceneSeconds(scene);
    for (size_t i = state.fades.size(); i-- > 0;)
        scene.commands.insert(scene.commands.begin() + static_cast<long>(state.fadeAt[i]),
            expandFade(state.fades[i], length));
    scenes.push_back(scene);
    state = BlockState{};
    return true;
}

bool parseLine(const std::string& line, BlockState& state, std::vector<SceneRecipe>& scenes, std::string& error)
{
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#')
        return true;
    if (!state.open) {
        if (w[0] != "scene" || w.size() != 2) {
            error = "expected \"scene NAME\"";
            return false;
        }
        for (const SceneRecipe& earlier : scenes)
            if (earlier.name == w[1]) {
                error = "a second scene \"" + w[1] + "\"";
                return false;
            }
        state.scene.name = w[1];
        state.open = true;
        return true;
    }
    if (w[0] == "end")
        return finishBlock(state, scenes, error);
    if (isShot(w[0])) {
        Shot shot;
        if (!parseShot(w, shot, error))
            return false;
        state.scene.shots.push_back(shot);
        return true;
    }
    double value = 0;
    if (w[0] == "keys" || isFade(w[0])) {
        if (w.size() != 2 || !isNumber(w[1], value) || value <= 0) {
            error = "\"" + w[0] + "\" takes one positive number of seconds";
            return false;
        }
        if (w[0] == "keys")
            state.scene.keySpacing = value;
        else {
            state.fades.push_back(w);
            state.fadeAt.push_back(state.scene.commands.size());
        }
        return true;
    }
    if (!checkCommand(w, line.substr(line.find_first_not_of(" \t")), error))
        return false;
    state.scene.commands.push_back(line.substr(line.find_first_not_of(" \t")));
    return true;
}

}  // namespace

double sceneSeconds(const SceneRecipe& scene)
{
    double total = 0;
    for (const Shot& shot : scene.shots)
        total += shot.seconds;
    return total;
}

bool parseRecipes(const std::string& text, std::vector<SceneRecipe>& scenes, std::string& error)
{
    std::istringstream in(text);
    BlockState state;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!state.open)
            state.scene.line = number;
        std::string what;
        if (!parseLine(line, state, scenes, what)) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        }
    }
    if (state.open) {
        error = "line " + std::to_string(state.scene.line) + ": scene \"" + state.scene.name + "\" has no end";
        return false;
    }
    return true;
}
