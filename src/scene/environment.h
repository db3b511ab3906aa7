#pragma once
// Environments: the surroundings of a world, a list of objects drawn before the world's own and one
// drawn after everything else. "env.txt" names them and their object files.
#include "objects/object_file.h"
#include "objects/object_list.h"

#include <cstddef>
#include <memory>
#include <vector>

class Environment {
public:
    static constexpr size_t nameCapacity = 20;  // 19 characters and the terminator

    virtual ~Environment() = default;

    char name[nameCapacity] = {};
    ObjectList firstPass;  // drawn and updated before the world's objects
    ObjectList postPass;   // drawn and updated after the world's and the dynamic objects

    void setName(const char* text);  // cut to what the field holds
};

// In file order; entries live until the program ends and worlds refer to their lists.
using EnvironmentList = std::vector<std::unique_ptr<Environment>>;
extern EnvironmentList environmentList;

// How the lists' object files are read: readObjectFile, or a stand-in that makes no GL objects.
using ObjectFileReader = void (*)(ObjectList& list, const char* fileName);

// Appends one entry per "env" block of fileName. A missing file, or one without "ENV_END", ends
// where its data ends; an entry the data cuts short is kept.
void loadEnvironments(EnvironmentList& list, const char* fileName, ObjectFileReader readObjects = readObjectFile);
// The first entry whose name equals name exactly, or nullptr.
Environment* findEnvironment(const EnvironmentList& list, const char* name);
