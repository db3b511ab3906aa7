/*
 * Parses camera-recipe text line by line into SceneRecipe blocks. parseRecipes hands each line,
 * with its number, to parseLine. parseLine opens a block on "scene NAME", then sends shot lines,
 * ship lines, "keys" and the fade shorthands to their handlers, and checks every other line
 * against a fixed command list before keeping it. BlockState carries the open scene and its
 * pending fades from line to line. At "end", finishBlock requires at least one shot, turns each
 * fade into a window from the summed shot time and stores the scene. Lookups search only the ships
 * parsed so far, so a ship must come before any line that chases or aims at it.
 */
#include "content/scene_recipe.h"

#include "content/ship_lines.h"
#include "content/shot_parser.h"

#include <cstdio>
#include <sstream>

namespace {

// Script commands a recipe may carry, copied as written. "set" and "KEYFRAMES" are left out: their
// keyframe blocks would have to follow them; the camera's keys come from the shots and each ship's
// from its ship lines.
const char* const scriptCommands[] = {"next", "world", "regnext", "regworld", "random", "regrandom",
    "cycle", "reset", "orient", "crosslook", "fback", "fout", "wback", "wout", "expfog", "linefog",
    "fogcolor", "soff"};

constexpr size_t lineLimit = 127;      // a script line
constexpr size_t nameLimit = 15;       // names after "world", "orient" and "crosslook"
constexpr size_t nextNameLimit = 31;   // the next script's name with its number and ".txt"

std::vector<std::string> words(const std::string& line)
{
    // Splits on whitespace, so a blank line gives no words.
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string fixed(double v)
{
    char text[32];
    // Two decimals: 1.5 becomes "1.50".
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// "orient" and "crosslook" aim at ships this scene flies, named before them.
bool checkAimedShips(const std::vector<std::string>& w, const SceneRecipe& scene, std::string& error)
{
    if (w[0] != "orient" && w[0] != "crosslook")
        return true;
    // orient checks one name and crosslook checks two. Words that are missing are simply not
    // checked.
    for (size_t i = 1; i < w.size() && i < (w[0] == "orient" ? 2u : 3u); ++i)
        if (!findShip(scene, w[i])) {
            error = "\"" + w[0] + "\" names \"" + w[i] + "\", which no ship line before it flies";
            return false;
        }
    return true;
}

bool checkCommand(const std::vector<std::string>& w, const std::string& line, const SceneRecipe& scene,
                  std::string& error)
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
    // Only the first two words after the command are checked as names.
    for (size_t i = 1; named && i < w.size() && i < 3; ++i)
        if (w[i].size() > nameLimit) {
            error = "name \"" + w[i] + "\" longer than " + std::to_string(nameLimit) + " characters";
            return false;
        }
    // The name plus 6 more characters must fit within 31, so names of up to 25 characters pass.
    if ((w[0] == "next" || w[0] == "regnext") && w.size() > 1 && w[1].size() + 6 > nextNameLimit) {
        error = "next scene name \"" + w[1] + "\" too long";
        return false;
    }
    return checkAimedShips(w, scene, error);
}

// The fade shorthands become fade windows once the scene's length is known.
std::string expandFade(const std::vector<std::string>& w, double length)
{
    double seconds = 0;
    // The number was already checked to be positive when the fade line was read.
    readNumber(w[1], seconds);
    if (w[0] == "fadein")
        return "fback 0.00 " + fixed(seconds);
    if (w[0] == "flashin")
        return "wback 0.00 " + fixed(seconds);
    const char* window = w[0] == "fadeout" ? "fout " : "wout ";
    // For example, "fadeout 2" in a 10-second scene gives "fout 8.00 10.00".
    return window + fixed(length - seconds) + " " + fixed(length);
}

bool isFade(const std::string& word)
{
    return word == "fadein" || word == "fadeout" || word == "flashin" || word == "flashout";
}

struct BlockState {
    SceneRecipe scene;
    std::vector<std::vector<std::string>> fades;  // with the index of the command they stand at
    // fadeAt runs parallel to fades and holds the commands count at the moment each fade was read.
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
    // Inserting from the last fade back keeps the earlier indices valid. With fades at 1 and 3,
    // inserting at 1 first would push the second one's slot to 4.
    for (size_t i = state.fades.size(); i-- > 0;)
        scene.commands.insert(scene.commands.begin() + static_cast<long>(state.fadeAt[i]),
            expandFade(state.fades[i], length));
    scenes.push_back(scene);
    // Reset state: the block is closed and the fade lists are empty, ready for the next "scene".
    state = BlockState{};
    return true;
}

bool parseShotLine(const std::vector<std::string>& w, int number, SceneRecipe& scene, std::string& error)
{
    Shot shot;
    shot.line = number;
    if (!parseShot(w, 0, ShotUse::Camera, shot, error))
        return false;
    // Only ships already parsed in this scene can be chased.
    if (shot.kind == ShotKind::Chase && !findShip(scene, shot.ship)) {
        error = "\"chase\" names \"" + shot.ship + "\", which no ship line before it flies";
        return false;
    }
    scene.shots.push_back(shot);
    return true;
}

bool parseLine(const std::string& line, int number, BlockState& state, std::vector<SceneRecipe>& scenes,
               std::string& error)
{
    const std::vector<std::string> w = words(line);
    // The first word cannot be empty, so a comment is any line whose first word starts with '#'.
    if (w.empty() || w[0][0] == '#')
        return true;
    if (!state.open) {
        if (w[0] != "scene" || w.size() != 2) {
            error = "expected \"scene NAME\"";
            return false;
        }
        // Scene names must be unique across the whole file.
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
    if (isShotKind(w[0], ShotUse::Camera))
        return parseShotLine(w, number, state.scene, error);
    if (isShipLine(w[0]))
        return parseShipLine(w, number, state.scene, error);
    double value = 0;
    if (w[0] == "keys" || isFade(w[0])) {
        if (w.size() != 2 || !readNumber(w[1], value) || value <= 0) {
            error = "\"" + w[0] + "\" takes one positive number of seconds";
            return false;
        }
        if (w[0] == "keys")
            state.scene.keySpacing = value;
        else {
            state.fades.push_back(w);
            // Fades are expanded only at "end", because a fade-out needs the full scene length.
            state.fadeAt.push_back(state.scene.commands.size());
        }
        return true;
    }
    // Leading spaces and tabs are trimmed. w is not empty, so a non-blank character always exists.
    // The length limit applies to the trimmed line.
    if (!checkCommand(w, line.substr(line.find_first_not_of(" \t")), state.scene, error))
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

const ShipPath* findShip(const SceneRecipe& scene, const std::string& name)
{
    for (const ShipPath& ship : scene.ships)
        if (ship.name == name)
            return &ship;
    return nullptr;
}

bool parseRecipes(const std::string& text, std::vector<SceneRecipe>& scenes, std::string& error)
{
    std::istringstream in(text);
    BlockState state;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Drops the carriage return from CRLF line endings.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // This updates only while no block is open, so once "scene" opens one, line holds that
        // line's number for messages.
        if (!state.open)
            state.scene.line = number;
        std::string what;
        if (!parseLine(line, number, state, scenes, what)) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        }
    }
    // Text that ends inside a block is rejected and points at the block's "scene" line.
    if (state.open) {
        error = "line " + std::to_string(state.scene.line) + ": scene \"" + state.scene.name + "\" has no end";
        return false;
    }
    return true;
}
