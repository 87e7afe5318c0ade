#pragma once

namespace orbilune {

// Registers the resources compiled into the window library (themes, icons). A static library's
// resources are only linked in when something asks for them; this asks. Safe to call repeatedly.
void InitResources();

}  // namespace orbilune
