#pragma once
// GifToPngMessages: where the GIF converter says what went wrong. Every line goes to one C stream
// (the standard error stream in the game) and begins with "gif2png: ".

#include <cstdio>

class GifToPngMessages {
  public:
    // Writes to `stream`, which must outlive this object.
    explicit GifToPngMessages(std::FILE* stream) : m_pStream(stream) {}

    // Writes "gif2png: " and the printf-style text (which carries its own line end).
    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes raw printf-style text with no prefix, to continue a line begun by `say`.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)));

  private:
    std::FILE* m_pStream;
};
