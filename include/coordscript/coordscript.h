// The story package's public surface: entry points, records and host-side interfaces.
#pragma once

#include "coordscript/enum.h"
#include "coordscript/error.h"
#include "coordscript/log.h"
#include "coordscript/map_enum.h"
#include "coordscript/map_records.h"
#include "coordscript/map_view.h"
#include "coordscript/npc_data.h"
#include "coordscript/npc_enum.h"
#include "coordscript/outdoor_data.h"
#include "coordscript/point.h"
#include "coordscript/serif_enum.h"
#include "coordscript/story_command.h"
#include "coordscript/story_view.h"
#include "coordscript/world_map_view.h"
