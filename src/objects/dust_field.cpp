#include "objects/dust_field.h"

ParticleSystem dustField;

void startDustField()
{
    dustField.mode = ParticleMode::Dust;
    // A start after a new GL context must not keep a texture name of the old one.
    dustField.texture = 0;
    loadTexture(dustField.texture, "textures\\particle.jpg");
    dustField.textured = true;
    dustField.size = 0.3f;
    dustField.generateParticles(800);
}
