/*
 * Builds a fresh group 0, marked dirty so its buffer gets built.
 */
#include "model/Picture.h"

namespace kel {

Group MakeUngroupedGroup(const Material& defaultMaterial) {
  Group g;
  g.dirty = kSet;
  g.name = kUngrouped;
  g.material = defaultMaterial;
  return g;
}

}  // namespace kel
