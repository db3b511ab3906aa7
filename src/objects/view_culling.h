#pragma once
// Whether a bounding sphere round the current model origin lies wholly outside the view volume of
// the current modelview and projection matrices. A software renderer transforms, lights and clips
// every vertex of a display list even when none of it can reach the screen; a caller that asks
// first can skip the list and draw exactly the same picture.

// radius is in model units; the modelview's scale is taken into account (its largest axis).
bool outsideView(float radius);
