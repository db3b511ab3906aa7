#pragma once
// Seeds for the show fuzzer: hand-made shows that use every keyword, and the demo content's scripts.
#include <string>

// Writes the seeds into dir; contentDir (may be empty) is the demo content folder, whose *.txt
// files become entries named by their paths inside it.
void writeShowSeeds(const std::string& dir, const std::string& contentDir);
