#pragma once
// GifToPngSource: the bytes of a GIF stream, read front to back. Every read is checked against
// the end, so a short or hostile stream can only make a read fail, never reach past its bytes.

#include <cstddef>

#include "net/GifToPngMessages.h"

// Room for the largest data sub-block (a count byte allows 255 bytes).
using GifSubBlock = unsigned char[256];

class GifToPngSource {
  public:
    // Reads from `size` bytes at `data`, which must outlive the source.
    GifToPngSource(const unsigned char* data, std::size_t size) : m_pData(data), m_uSize(size) {}

    // Copies the next `count` bytes to `out`; false, and nothing copied, when fewer are left.
    bool read(unsigned char* out, std::size_t count);
    // The next byte; false at the end.
    bool readByte(unsigned char& out) { return read(&out, 1); }

    // Reads one data sub-block into `block`: its byte count (0 for the terminator), or -1 with a
    // message when the stream ends inside it.
    int FetchDataSubBlock(GifSubBlock& block, GifToPngMessages& messages);
    // Reads sub-blocks up to and including the terminator; false when the stream ends first.
    bool skipSubBlocks(GifToPngMessages& messages);

  private:
    const unsigned char* m_pData;
    std::size_t m_uSize;
    std::size_t m_uPosition = 0;
};
