#pragma once
// Camera recipes: the readable source of the show's scene scripts. A recipe file holds scene blocks;
// each names its script, lists the camera's shots, the ships flown in it and the script commands
// that go with it.
#include <string>
#include <vector>

struct Point3 {
    double x = 0, y = 0, z = 0;
};

enum class ShotKind { Orbit, FlyBy, Approach, Hold, Chase };

// One camera move, or one leg of a ship's path. Which fields count depends on the kind; the camera
// always looks at `look`. A chase rides with a ship: `from` and `to` are then the camera's offset
// and `look` the point it looks at, both in the ship's frame (ahead, right, up).
struct Shot {
    ShotKind kind = ShotKind::Hold;
    double seconds = 0;
    bool ease = false;           // start and stop gently instead of at constant speed
    Point3 look;                 // the point the camera looks at
    Point3 around;               // orbit: the circle's centre
    double radius[2] = {0, 0};   // orbit: radius at the start and the end
    double angle[2] = {0, 0};    // orbit: degrees from +x toward +y; approach: bearing
    double height[2] = {0, 0};   // orbit: above the centre; approach: elevation in degrees
    double distance[2] = {0, 0}; // approach: from the target
    Point3 from, to;             // fly-by ends; hold: `from` is where the camera stands
    std::string ship;            // chase: the ship ridden with
    int line = 0;                // the recipe line, for messages
};

// A dynamic object flown in the scene: along legs of its own from the scene's start, or in
// formation at an offset (ahead, right, up) in its leader's frame.
struct ShipPath {
    std::string name;
    std::vector<Shot> legs;
    std::string leader;
    Point3 offset;
    int line = 0;
};

struct SceneRecipe {
    std::string name;                  // script name without ".txt"
    double keySpacing = 1.0;           // seconds between keys, at most
    std::vector<Shot> shots;           // flown one after the other
    std::vector<std::string> commands; // script command lines in recipe order
    std::vector<ShipPath> ships;       // in the order they are first named
    int line = 0;                      // where the block starts, for messages
};

// Parses a recipe file. On a fault returns false with "line N: what" in error.
bool parseRecipes(const std::string& text, std::vector<SceneRecipe>& scenes, std::string& error);

// Length of the scene: the sum of its shots.
double sceneSeconds(const SceneRecipe& scene);

// The ship of that name, or none.
const ShipPath* findShip(const SceneRecipe& scene, const std::string& name);
