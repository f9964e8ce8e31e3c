// The engine's log. Debug lines are silent unless the host asks for them.
#pragma once

namespace engine {

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

void showDebugLog();

}  // namespace engine
