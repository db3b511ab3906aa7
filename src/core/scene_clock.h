#pragma once
// The scene's clock and the switches a scene script sets, read by the objects and the frame.

extern float sceneTime;    // seconds into the current scene; restarts at 0 with every scene
extern bool fogEnabled;    // mesh objects are drawn with fog while set
extern bool dustEnabled;   // the dust field is drawn while set
