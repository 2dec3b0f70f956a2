/*
 * Formats printf-style text straight onto the stream; say puts the prefix first, and add continues
 * the line that say began.
 */
#include "net/GifToPngMessages.h"

#include <cstdarg>

void GifToPngMessages::say(const char* format, ...) {
    std::fputs("gif2png: ", m_pStream);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(m_pStream, format, arguments);
    va_end(arguments);
}

void GifToPngMessages::add(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(m_pStream, format, arguments);
    va_end(arguments);
}
