// The host's world-map view object. The package keeps it for no longer than the call
// and calls nothing on it.
#pragma once

namespace coord {

class WorldMapViewObject {
 public:
  virtual ~WorldMapViewObject() = default;
};

}  // namespace coord
