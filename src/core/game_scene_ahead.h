#pragma once

#include "engine/scene/routine.h"

// Reads, behind the splash, the data that the game scene's start would otherwise read in its first frame, and names
// to the mesh preparer, ahead of need, the models that the coming screens show, so that their meshes are built
// on its workers and not in the frame that first draws them. Nothing here changes what the game does: what is not
// ready in time is built where it is needed, the same.

// Behind the splash, before any manager has started. The workers get every unit's figure at every stage, the saved
// formation's first, and the props, shots and scenery that the game scene starts with; the scenery is held until
// the game scene has taken up what it shows. The main thread reads the unit kinds, the animations and the
// effects, a few files in each frame.
Routine ReadAheadForGameScene();

// Once the managers have started, and from the next frame on: the details that the title, the menu and the set-up draw
// close up (the army's portraits, the formation and the level's enemies on the field), and the scenery that the scene
// now holds.
void PrepareModelsForFirstScreens();

// Once the managers have started: the screens that fill themselves when they first open (the store, the album, the
// missions, the stage strip, the wheel and the bundle offer) are filled now, hidden, as they will be when they open, so
// that the interface's walk ahead finds their pictures. Only what the screens show is set: no offer is drawn, nothing
// is saved, counted or reported, and each screen still refreshes as it opens.
void BuildScreensAhead();
