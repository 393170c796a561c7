// Story entry points. StoryView_enter plays the scene the view names, its first
// sequence at once; each StoryView_finishSequence runs the next one, and once the
// scene has no further sequence, each calls finishStory on the view.
#pragma once

#include <memory>

#include "coordscript/host/story_view.h"

namespace coord {

void StoryView_enter(std::shared_ptr<StoryViewObject> view);
// seqid is the sequence the host finished; it is only logged.
void StoryView_finishSequence(long long seqid);
// Does nothing: the view, the scene and the counter stay.
void StoryView_exit();

}  // namespace coord
