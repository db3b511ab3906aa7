#pragma once
// Worlds: places the camera flies through, each with its own objects, the lists of its environment
// and the folder of its scene scripts. "worlds.txt" lists them.
#include "objects/object_list.h"
#include "scene/environment.h"

#include <cstddef>
#include <memory>
#include <vector>

class World {
public:
    static constexpr size_t sceneDirCapacity = 50;  // 49 characters and the terminator
    static constexpr size_t nameCapacity = 22;      // 21 characters and the terminator

    virtual ~World() = default;

    ObjectList objects;                 // the world's own objects, owned here
    ObjectList* firstPass = nullptr;    // the environment's lists, or none
    ObjectList* postPass = nullptr;
    char sceneDir[sceneDirCapacity] = {};  // prefix of the scene scripts' names, separator included
    char name[nameCapacity] = " ";         // a single space until the "world" line names it

    void setName(const char* text);      // cut to what the field holds
    void setSceneDir(const char* text);  // cut to what the field holds
};

// In file order; entries live until the program ends.
using WorldCatalogue = std::vector<std::unique_ptr<World>>;
extern WorldCatalogue worldCatalogue;

// The world drawn and updated now; none until the show starts.
extern World* currentWorld;

// Appends one world per "world" block of fileName, looking environments up in environments (loaded
// before). A missing file, or one without "WORLD_END", ends where its data ends; a world the data
// cuts short is kept.
void loadWorlds(WorldCatalogue& catalogue, const EnvironmentList& environments, const char* fileName,
                ObjectFileReader readObjects = readObjectFile);
// The first world whose name equals name exactly, or nullptr.
World* findWorld(const WorldCatalogue& catalogue, const char* name);
