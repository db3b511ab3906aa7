#pragma once
// Takes every object of one kind out of the loaded show, so that the frame benchmark can tell what
// each kind costs: "sphere", "billboard", "flare", "flame", "mesh", "ps" or "dust".
#include <string>

// False for a kind it does not know.
bool knownKind(const std::string& kind);
// Call after the content is loaded and before a scene starts.
void removeKind(const std::string& kind);
