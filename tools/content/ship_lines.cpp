/*
 * Parses a recipe's ship and formation lines into the scene's list of ship paths. A ship line
 * parses a shot and appends it as one more leg of the named ship, creating the ship the first time
 * its name appears. A formation line adds a new ship with no legs that follows an existing ship
 * with legs at a fixed offset. Both check the name length first, and a name cannot be flown both
 * by legs and in formation.
 */
#include "content/ship_lines.h"

#include "content/shot_parser.h"

namespace {

constexpr size_t objectNameLimit = 14;  // the dynamic objects' names

ShipPath* shipNamed(SceneRecipe& scene, const std::string& name)
{
    for (ShipPath& ship : scene.ships)
        if (ship.name == name)
            return &ship;
    return nullptr;
}

bool fail(std::string& error, const std::string& what)
{
    error = what;
    return false;
}

bool checkName(const std::string& name, std::string& error)
{
    if (name.size() > objectNameLimit)
        return fail(error, "ship name \"" + name + "\" longer than " + std::to_string(objectNameLimit) + " characters");
    return true;
}

bool parseLeg(const std::vector<std::string>& w, int line, SceneRecipe& scene, std::string& error)
{
    if (w.size() < 3 || !isShotKind(w[2], ShotUse::Ship))
        return fail(error, "\"ship\" takes a name and a shot: orbit, flyby, approach or hold");
    if (!checkName(w[1], error))
        return false;
    Shot leg;
    leg.line = line;
    if (!parseShot(w, 2, ShotUse::Ship, leg, error))
        return false;
    ShipPath* ship = shipNamed(scene, w[1]);
    // A ship with a leader was made by a formation line, so giving it legs as well is refused.
    if (ship && !ship->leader.empty())
        return fail(error, "\"" + w[1] + "\" already flies in formation");
    if (!ship) {
        // The pointer is taken from back() after the push_back, so it cannot be left pointing into
        // storage the vector has since moved away from.
        scene.ships.push_back(ShipPath{w[1], {}, "", {}, line});
        ship = &scene.ships.back();
    }
    ship->legs.push_back(leg);
    return true;
}

bool parseFormation(const std::vector<std::string>& w, int line, SceneRecipe& scene, std::string& error)
{
    Point3 offset;
    const bool shaped = w.size() == 8 && w[2] == "follows" && w[4] == "offset" && readNumber(w[5], offset.x) &&
        readNumber(w[6], offset.y) && readNumber(w[7], offset.z);
    if (!shaped)
        return fail(error, "expected \"formation NAME follows LEADER offset AHEAD RIGHT UP\"");
    if (!checkName(w[1], error))
        return false;
    if (shipNamed(scene, w[1]))
        return fail(error, "\"" + w[1] + "\" is already flown in this scene");
    const ShipPath* leader = shipNamed(scene, w[3]);
    // The leader needs at least one leg, so it must have been flown by ship lines earlier in the
    // recipe. A formation ship, which has no legs, therefore cannot lead another.
    if (!leader || leader->legs.empty())
        return fail(error, "the leader \"" + w[3] + "\" has no ship line before this one");
    scene.ships.push_back(ShipPath{w[1], {}, w[3], offset, line});
    return true;
}

}  // namespace

bool isShipLine(const std::string& word)
{
    return word == "ship" || word == "formation";
}

bool parseShipLine(const std::vector<std::string>& w, int line, SceneRecipe& scene, std::string& error)
{
    // Any first word other than "ship" goes to parseFormation, so callers check isShipLine on w[0]
    // first.
    return w[0] == "ship" ? parseLeg(w, line, scene, error) : parseFormation(w, line, scene, error);
}
