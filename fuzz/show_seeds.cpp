#include "show_seeds.h"

#include "show_input.h"
#include "support/jpeg_maker.h"
#include "support/mesh_maker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const envText = R"(env space
firstpass sky.txt
postpass glow.txt
end
environment second
firstpass sky.txt
end
ENV_END
)";

const char* const worldsText = R"(world blue_galaxy
env space
objects planets.txt
objects planets.txt
scenedir scenes\blue\
end
world green_galaxy
env nowhere
scenedir scenes\green\
end
world red_galaxy
env second
objects planets.txt
scenedir scenes\blue\
end
WORLD_END
)";

// Every kind with every keyword, parents found and missing, and geometry lines between blocks.
const char* const planetsText = R"(sphere
begin planet
  radius 40
  FOV 30
  alpha 0.8
  tiling 2
  env
  geo
  light
  texture t.jpg
  rotation V(0 1 0) 0.5 10
  orient V(1 0 0) 23
  position V(0 0 -500)
end
geometry meshes\ship.dat
mesh
begin station
  orient V(0 1 0) 45
  position V(100 0 -300)
  look V(0 0 -1)
  right V(1 0 0)
  material
	metal
	chrome
	map1 t.jpg
	map2 t.jpg
  scale 2
  speed 1
  light
  invup
  tiling 3
end
billboard
begin glow
  size 20
  rotation 10 0.2
  parent station V(1 2 3)
  FOV 45
  alpha 0.5
  orient off
  env V(1 0 0)
  flash 0.1 0.2 0.3)
  texture t.jpg
  up V(0 1 0)
  right V(1 0 0)
  position V(10 0 -100)
  color V(1 0.5 0.2)
  xy 2
end
flare
begin sun
  size 30
  flash 0.5)
  focus 0.3)
  parent nobody V(0 0 0)
  FOV 60
  alpha 1 fade: 2 3
  env V(0 0 1)
  texture t.jpg
  position V(0 100 -900)
  lenseffect
	size 40
	texture t.jpg
	texture t.jpg
	texture missing.jpg
  rotation 5 0.1
  xy 1
  orient V(0 0 -1)
end
flame
begin
  texture t.jpg
  size 4
  offset 2
  orient V(0 0 1)
  colorfrom V(1 1 0)
  colorto V(1 0 0)
  parent station
end
ps
begin dust
  texture t.jpg
  size 0.5
  line
  time 3
  dens 12
  point1 V(0 0 0)
  point2 V(10 10 10)
  rot V(0 1 0)
end
ps
begin ring
  circ
  dens 8
  point1 V(0 0 0)
  point2 V(0 1 0)
  time 2
end
dir ignored
ENDWORLD
sphere
begin never read
end
)";

const char* const skyText = R"(sphere
begin dome
  radius 5000
  env
  texture t.jpg
end
ENDWORLD
)";

const char* const glowText = R"(billboard
begin
  size 5
  texture t.jpg
  position V(0 0 -50)
end
)";

const char* const dynamicText = R"(mesh
begin shuttle
  position V(0 0 0)
  material
	metal

	map1 t.jpg

end
mesh
begin probe
  material
end
ENDWORLD
)";

const char* const keys = R"(keyframe
time 0
position V(0 0 0)
quaternion Q(0 0 0 1)
end
keyframe
time 1.5
position V(10 5 -20)
gradient V(1 0 0)
quaternion Q(0 0.7071 0 0.7071)
freeze
end
keyframe
time 3
position V(20 0 -40)
quaternion Q(0 1 0 0)
end
ENDKEYS
)";

std::string sceneText(const char* next, const char* extra)
{
    return std::string("# a comment before the scene line\nscene one\nrandom 3\nnext ") + next +
           "\nregnext scene\nregrandom 1\nregworld green_galaxy\nKEYFRAMES\n" + keys + extra +
           "set shuttle\n" + keys + "set nobody\n" + keys + "orient shuttle\ncrosslook shuttle probe 50\n"
           "fback 0 1\nfout 2 3\nwback 0.5 0.5\nwout 1 2\nexpfog 0.01\nlinefog 10 500\nfogcolor V(0.1 0.2 0.3)\n"
           "soff\ncycle\nreset\nend\nnext ignored\n";
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bytesText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void save(const fs::path& path, const std::vector<ShowEntry>& entries)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << joinShowInput(entries);
}

std::vector<ShowEntry> handMadeShow()
{
    JpegRecipe picture;
    picture.width = picture.height = 8;
    picture.paint = [](int x, int y) { return Rgb{uint8_t(x * 30), uint8_t(y * 30), 200}; };
    const std::string mesh = bytesText(makeMeshFile(unitTriangleRecipe()));
    return {
        {"env.txt", envText},
        {"worlds.txt", worldsText},
        {"sky.txt", skyText},
        {"glow.txt", glowText},
        {"planets.txt", planetsText},
        {"dynamic.txt", dynamicText},
        {"scenes\\blue\\scene0.txt", sceneText("scene", "KEYFRAMES\n")},
        {"scenes\\blue\\scene1.txt", sceneText("scene", "world red_galaxy\nworld nowhere\n")},
        {"scenes\\green\\scene0.txt", sceneText("missing", "")},
        {"t.jpg", bytesText(makeJpeg(picture))},
        {"meshes\\sphere.dat", mesh},
        {"meshes\\env.dat", mesh},
        {"meshes\\ship.dat", mesh},
    };
}

// Scene scripts have a line beginning with "scene" that is not "scenedir".
bool isSceneScript(const std::string& text)
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start != std::string::npos && text.compare(start, 5, "scene") == 0 && text.compare(start, 8, "scenedir") != 0)
            return true;
        const size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return false;
}

std::vector<ShowEntry> sortedByName(std::vector<ShowEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const ShowEntry& a, const ShowEntry& b) { return a.name < b.name; });
    return entries;
}

// The demo scripts: all of them in one seed, and in a smaller one the scene scripts with the files
// at the top of the folder (env.txt, worlds.txt, dynamic.txt) but no other object files.
void writeContentSeeds(const fs::path& dir, const fs::path& contentDir)
{
    std::error_code error;
    if (contentDir.empty() || !fs::is_directory(contentDir, error))
        return;
    std::vector<ShowEntry> all, scripts;
    for (const auto& file : fs::recursive_directory_iterator(contentDir, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".txt")
            continue;
        const fs::path relative = fs::relative(file.path(), contentDir);
        std::string name = relative.generic_string();
        std::replace(name.begin(), name.end(), '/', '\\');
        ShowEntry entry{name, fileText(file.path())};
        if (isSceneScript(entry.content) || !relative.has_parent_path())
            scripts.push_back(entry);
        all.push_back(std::move(entry));
    }
    if (all.empty())
        return;
    save(dir / "content-all.txt", sortedByName(all));
    save(dir / "content-scripts.txt", sortedByName(scripts));
}

}  // namespace

void writeShowSeeds(const std::string& dir, const std::string& contentDir)
{
    const std::vector<ShowEntry> show = handMadeShow();
    save(fs::path(dir) / "every-keyword.txt", show);
    // The same show without its pictures and meshes: nothing to texture or draw with.
    std::vector<ShowEntry> scriptsOnly;
    std::copy_if(show.begin(), show.end(), std::back_inserter(scriptsOnly),
                 [](const ShowEntry& e) { return e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".txt") == 0; });
    save(fs::path(dir) / "scripts-only.txt", scriptsOnly);
    save(fs::path(dir) / "empty.txt", {});
    writeContentSeeds(dir, contentDir);
}
