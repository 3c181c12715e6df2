// The version of the interfaces in host/. Any change that a host must follow (a call
// added, removed or reshaped) raises it. A host reports the version it was built
// against (Host::version), and the logic starts only on a host of its own version.
// It is unrelated to the game version that the saved record carries.
#pragma once

namespace ck {

inline constexpr int kHostVersion = 11;

}  // namespace ck
