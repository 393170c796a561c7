// The host's map view object: MapView_ready hands it the map info to draw.
#pragma once

#include <memory>

#include "coordscript/map_records.h"

namespace coord {

class MapViewObject {
 public:
  virtual ~MapViewObject() = default;
  // The map info of the requested world and difficulty; null where there is none.
  virtual void readyComplete(std::shared_ptr<const MapInfo> info) = 0;
};

}  // namespace coord
