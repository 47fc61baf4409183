#pragma once

namespace kel {

// Without a 3D accelerator (a virtual X server) the view is drawn by Mesa's software
// rasteriser, which starts one thread per core; for one view their synchronisation costs more
// than it saves, and the idle editor would keep half a core busy. Two threads draw it as fast.
// Asks for two before the driver is loaded (before the toolkit's application object): hardware
// drivers ignore the request, and a value the user set stays.
void UseTwoRasteriserThreads();

}  // namespace kel
