#pragma once
// The space dust about the camera: one process-wide particle system, in no object list and never
// updated; the frame draws it while the dust is switched on, and it moves only as it is drawn.
#include "objects/particle_system.h"

extern ParticleSystem dustField;

// 800 faint specks of "textures\particle.jpg", as the show starts them before its content loads.
void startDustField();
