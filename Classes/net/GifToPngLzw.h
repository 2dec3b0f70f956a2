#pragma once
// GifToPngLzw: the LZW decoder of one GIF image's data, turning the codes packed into its data
// sub-blocks into colour indices. Codes are read least significant bit first, start at the minimum
// code size + 1 bits and grow to at most 12 bits (a table of 4096 entries, which stops growing when
// full). Every table and stack access is bounded, so broken data ends the image instead of reaching
// outside them.

#include <array>
#include <cstdint>

#include "net/GifToPngMessages.h"
#include "net/GifToPngSource.h"

class GifToPngLzw {
  public:
    // Results of NextLzwPixel besides an index.
    static constexpr int kNoData = -1;   // the bits ran out, the stream ended or the data is broken
    static constexpr int kEndCode = -2;  // the image data's end code

    // Reads from `source`; both must outlive the decoder.
    GifToPngLzw(GifToPngSource& source, GifToPngMessages& messages)
        : m_source(source), m_messages(messages) {}

    // Starts on an image's data with its minimum code size; false when codes of that size cannot
    // be decoded with 12-bit codes (above 11).
    bool ResetLzwState(int minimumCodeSize);
    // The next colour index (0 or more; not checked against any table), kNoData or kEndCode.
    int NextLzwPixel();
    // Reads what is left of the image's data up to its terminator sub-block; false when the stream
    // ends first.
    bool finish();

  private:
    static constexpr int kMaxCodeBits = 12;
    static constexpr int kTableSize = 1 << kMaxCodeBits;
    static constexpr int kStackSize = 8192;

    // The next code of the current width, or kNoData.
    int NextLzwCode();
    // After a clear code (or at the start): skips further clear codes and returns the next code as
    // the first index of a new run.
    int startRun();
    // The end code was read: skips the rest of the data.
    int endOfData();
    bool push(uint16_t value);

    GifToPngSource& m_source;
    GifToPngMessages& m_messages;

    GifSubBlock m_block = {};
    int m_iBlockSize = 0;
    int m_iBlockPosition = 0;
    uint32_t m_uBits = 0;
    int m_iBitCount = 0;
    bool m_bTerminatorSeen = false;
    bool m_bReadFailed = false;
    bool m_bEnded = false;
    bool m_bFresh = true;

    int m_iMinimumCodeSize = 0;
    int m_iCodeSize = 0;
    int m_iClearCode = 0;
    int m_iEndCode = 0;
    int m_iNextFree = 0;
    int m_iLimit = 0;
    int m_iFirstIndex = 0;
    int m_iOldCode = 0;

    std::array<uint16_t, kTableSize> m_vPrefix{};
    std::array<uint16_t, kTableSize> m_vSuffix{};
    std::array<uint16_t, kStackSize> m_vStack{};
    int m_iStackSize = 0;
};
