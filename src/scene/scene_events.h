#pragma once
// Hooks for whoever wants to follow the show: a scene script read, a world made current. The show
// itself sets none.

struct SceneListener {
    void (*sceneLoaded)(const char* archiveName, float sceneTime) = nullptr;
    void (*worldSwitched)(const char* worldName, float sceneTime) = nullptr;
    // A command named a world or a dynamic object that does not exist.
    void (*unknownName)(const char* command, const char* name) = nullptr;
};

void setSceneListener(const SceneListener& listener);
void reportSceneLoaded(const char* archiveName);
void reportWorldSwitched(const char* worldName);
void reportUnknownName(const char* command, const char* name);
