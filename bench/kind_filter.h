#pragma once
// Takes every object of one kind, or every object of one name, out of the loaded show, so that the
// frame benchmark can tell what each costs. Kinds: "sphere", "billboard", "flare", "flame", "mesh",
// "ps" or "dust".
#include <string>

// Call after the content is loaded and before a scene starts. A word that is no kind is a name.
void removeKindOrName(const std::string& kindOrName);
