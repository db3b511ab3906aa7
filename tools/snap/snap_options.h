#pragma once
// The snapshot tool's command line.
#include <string>
#include <vector>

struct SnapOptions {
    std::string archive = "data.ssd";
    int width = 1280;
    int height = 720;
    std::string outPrefix = "snap";
    bool list = false;
    std::string world;
    std::string scene;
    std::vector<double> times;           // seconds after the scene's start, in the order given
    std::vector<std::string> timeTexts;  // as written, for the file names
};

enum class SnapCommand { Snap, List, Help, Bad };

// Bad comes with the reason in error.
SnapCommand parseSnapOptions(int argc, const char* const* argv, SnapOptions& options, std::string& error);
std::string snapUsage();

// "WxH" with both sides 1 to 8192.
bool parsePictureSize(const std::string& text, int& width, int& height);
// A plain decimal number of seconds, 0 to 3600.
bool parseSnapTime(const std::string& text, double& seconds);
