#pragma once
// Hooks for whoever wants to follow the show: a scene script read, a world made current. The show
// itself sets none.

struct SceneListener {
    void (*sceneLoaded)(const char* archiveName, float sceneTime) = nullptr;
    void (*worldSwitched)(const char* worldName, float sceneTime) = nullptr;
};

void setSceneListener(const SceneListener& listener);
void reportSceneLoaded(const char* archiveName);
void reportWorldSwitched(const char* worldName);
