#pragma once
// ssdmesh run as a program in a folder of its own, on OBJ texts the tests write, and the cube
// models most of its tests convert.
#include "resources/mesh_data.h"
#include "support/test_archive.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace meshtest {

const std::string tool = std::string(VANTRELLE_BINARY_DIR) + "/ssdmesh";

// A cube from -1 to 1, its six faces quads wound counter-clockwise seen from outside, written
// with or without texture coordinates and normals, and with indices from the first or the latest.
struct CubeOptions {
    bool texture = false;
    bool normals = false;
    bool negative = false;
};
constexpr std::array<std::array<float, 3>, 8> cubePositions = {{
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1},
}};
constexpr std::array<std::array<int, 4>, 6> cubeFaces = {{
    {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7},
}};
constexpr std::array<std::array<float, 3>, 6> cubeFaceNormals = {{
    {0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0},
}};
constexpr std::array<std::array<float, 2>, 4> cubeTexCoords = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

inline std::string cubeObj(CubeOptions options)
{
    std::string text = "# a cube\n";
    for (const auto& p : cubePositions)
        text += "v " + std::to_string(int(p[0])) + " " + std::to_string(int(p[1])) + " " + std::to_string(int(p[2])) + "\n";
    if (options.texture)
        for (const auto& uv : cubeTexCoords) text += "vt " + std::to_string(int(uv[0])) + " " + std::to_string(int(uv[1])) + "\n";
    if (options.normals)
        for (const auto& n : cubeFaceNormals)
            text += "vn " + std::to_string(int(n[0])) + " " + std::to_string(int(n[1])) + " " + std::to_string(int(n[2])) + "\n";
    // Counted back from the end, each list's entry i is -(size - i).
    auto number = [&](int i, int size) { return std::to_string(options.negative ? i - size : i + 1); };
    for (size_t f = 0; f < cubeFaces.size(); ++f) {
        text += "f";
        for (int k = 0; k < 4; ++k) {
            text += " " + number(cubeFaces[f][k], 8);
            if (options.texture) text += "/" + number(k, 4);
            if (options.normals) text += (options.texture ? "/" : "//") + number(int(f), 6);
        }
        text += "\n";
    }
    return text;
}


// A face's corner k of the fan triangle t: corners 0, t + 1, t + 2 of the polygon.
inline int fanCorner(int t, int k) { return k == 0 ? 0 : t + k; }

// A folder of its own for the tool's files, gone when the test ends.
class MeshFolder {
public:
    MeshFolder() { std::filesystem::create_directories(dir_.path()); }
    ~MeshFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_.path(), ignored);
    }
    MeshFolder(const MeshFolder&) = delete;
    MeshFolder& operator=(const MeshFolder&) = delete;

    std::string path(const std::string& name) const { return dir_.path() + "/" + name; }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    ToolRun run(const std::string& arguments) const { return runTool(tool, arguments, dir_.path()); }

    // Writes in.obj, imports it to out.dat and reads that back.
    ToolRun import(const std::string& obj)
    {
        write("in.obj", obj);
        std::filesystem::remove(path("out.dat"));
        return run("import in.obj out.dat");
    }
    Bytes output() const { return bytesOf(readText(path("out.dat"))); }
    MeshData parsedOutput() const
    {
        const Bytes bytes = output();
        return parseMesh(bytes.data(), bytes.size());
    }

private:
    TempFile dir_{"ssdmesh"};
};

class SsdmeshTest : public ::testing::Test, protected MeshFolder {};

}  // namespace meshtest
