/*
 * Opens the next scene script from the director's scene folder and name. A failure is logged every
 * time but shown in an error box only the first time for each archive name; then, for names of the
 * form base<digits>.txt, base0.txt to base3.txt are tried in turn, skipping the name that just
 * failed and any too long for nextScene. The first that opens is written back as the director's
 * next scene.
 */
#include "scene/script_opener.h"

#include "core/error_box.h"
#include "core/log.h"
#include "scene/scene_director.h"

#include <cctype>
#include <set>

namespace {

constexpr int lastVariant = 3;

// The show goes on by itself: a box for every pass through a missing scene would pile up.
std::set<std::string> reportedScripts;

void reportMissingScript(const std::string& archiveName)
{
    const std::string text = "Scene: " + archiveName + " not open";
    logWrite(text + "\n");
    // insert reports true only for a name not yet in the set.
    if (reportedScripts.insert(archiveName).second)
        reportErrorBox("ARCHIVE Error", text.c_str());
}

// The part of "name<digits>.txt" before the digits; empty when the name is not numbered.
std::string numberedBase(const char* sceneName)
{
    // Examples: "city12.txt" gives "city"; "city.txt" and "12.txt" give an empty base, so no
    // variant is tried.
    const std::string name = sceneName;
    const std::string suffix = ".txt";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    size_t digitsStart = name.size() - suffix.size();
    while (digitsStart > 0 && std::isdigit(static_cast<unsigned char>(name[digitsStart - 1])))
        --digitsStart;
    if (digitsStart == name.size() - suffix.size())
        return {};
    return name.substr(0, digitsStart);
}

bool openVariant(ResourceFile& file, SceneDirector& director, const std::string& base, int number,
                 std::string& archiveName)
{
    const std::string sceneName = base + std::to_string(number) + ".txt";
    // The name that just failed is not tried again.
    if (sceneName == director.nextScene || sceneName.size() >= SceneDirector::nextSceneCapacity)
        return false;
    archiveName = director.sceneDir + sceneName;
    if (file.open(archiveName.c_str()) != 1)
        return false;
    director.setNextScene(sceneName.c_str());
    return true;
}

}  // namespace

void forgetReportedScripts() { reportedScripts.clear(); }

std::string openSceneScript(ResourceFile& file, SceneDirector& director)
{
    std::string archiveName = std::string(director.sceneDir) + director.nextScene;
    if (file.open(archiveName.c_str()) == 1)
        return archiveName;
    reportMissingScript(archiveName);

    const std::string base = numberedBase(director.nextScene);
    if (!base.empty())
        for (int number = 0; number <= lastVariant; ++number)
            if (openVariant(file, director, base, number, archiveName))
                return archiveName;
    file.close();
    return {};
}
