// Story entry points. StoryView_enter plays the scene the view names, its first
// sequence at once; each StoryView_finishSequence runs the next one, and once the
// scene has no further sequence, each calls finishStory on the view.
// Threads: one call of the package at a time, from any thread, with each call finished
// before the next begins (the game's own mutex or task queue gives that); the README's
// host contract says why.
#pragma once

#include <memory>

#include "coordscript/host/story_view.h"

namespace coord {

// The package holds the view and its scene until the next StoryView_enter, which
// releases them; the view of the last enter is never destroyed, not at exit either. An enter that fails (no view, no scene
// id, no scene script by that name) changes nothing: the scene playing before goes on,
// and the new view was asked getIDs only.
void StoryView_enter(std::shared_ptr<StoryViewObject> view);
// seqid is the sequence the host finished; it is only logged.
void StoryView_finishSequence(long long seqid);
// Does nothing: the view, the scene and the counter stay.
void StoryView_exit();

}  // namespace coord
