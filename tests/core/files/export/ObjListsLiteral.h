#pragma once

#include "files/export/ObjLists.h"

namespace kel::test {

// The value lists of the .obj export built as the export is defined: each list searched from
// its start for an entry exactly equal to the vertex's values. The reference for BuildObjLists.
ObjLists BuildObjListsLiteral(const Picture& p);

}  // namespace kel::test
