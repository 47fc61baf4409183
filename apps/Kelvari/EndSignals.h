#pragma once

// SIGTERM and SIGINT end the editor through its normal shutdown, so that a logout loses
// nothing: the handler only notes the signal, the main loop looks at the note once per pass.

namespace kel {

void InstallEndSignals();
bool EndSignalled();
void ClearEndSignal();  // for tests that run the editor more than once

}  // namespace kel
