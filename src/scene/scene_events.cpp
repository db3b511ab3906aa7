/*
 * Keeps one listener for the whole program and hands each scene event to its hook, adding
 * sceneTime to load and world-switch events; a hook left null makes its report do nothing.
 */
#include "scene/scene_events.h"

#include "core/scene_clock.h"

namespace {

SceneListener sceneListener;

}  // namespace

// Replaces every hook at once, so a listener with only some hooks set clears the rest.
void setSceneListener(const SceneListener& listener) { sceneListener = listener; }

void reportSceneLoaded(const char* archiveName)
{
    if (sceneListener.sceneLoaded)
        sceneListener.sceneLoaded(archiveName, sceneTime);
}

void reportUnknownName(const char* command, const char* name)
{
    if (sceneListener.unknownName)
        sceneListener.unknownName(command, name);
}

void reportWorldSwitched(const char* worldName)
{
    if (sceneListener.worldSwitched)
        sceneListener.worldSwitched(worldName, sceneTime);
}
