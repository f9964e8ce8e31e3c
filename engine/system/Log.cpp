/*
 * Formats printf-style lines into SDL's application log category, at debug or error priority.
 */
#include "engine/system/Log.h"

#include <SDL_log.h>

#include <cstdarg>

namespace engine {

void logDebug(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_ERROR, format, arguments);
    va_end(arguments);
}

void showDebugLog()
{
    // Lowers the threshold for the application category alone, so SDL's own categories stay as
    // quiet as they were.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
}

}  // namespace engine
