/*
 * Bounded reads over one forward-moving position: single bytes, counted blocks and chains of
 * sub-blocks all go through read(), so its length check covers them.
 */
#include "net/GifToPngSource.h"

#include <cstring>

bool GifToPngSource::read(unsigned char* out, std::size_t count) {
    // Subtracting avoids the overflow that m_uPosition + count could have. A failed read also
    // moves to the end, so later non-empty reads fail too.
    if (count > m_uSize - m_uPosition) {
        m_uPosition = m_uSize;
        return false;
    }
    if (count > 0) std::memcpy(out, m_pData + m_uPosition, count);
    m_uPosition += count;
    return true;
}

int GifToPngSource::FetchDataSubBlock(GifSubBlock& block, GifToPngMessages& messages) {
    unsigned char count = 0;
    if (!readByte(count)) {
        messages.say("error in getting DataBlock size\n");
        return -1;
    }
    if (!read(block, count)) {
        messages.say("error in reading DataBlock\n");
        return -1;
    }
    return count;
}

bool GifToPngSource::skipSubBlocks(GifToPngMessages& messages) {
    GifSubBlock block;
    for (;;) {
        const int count = FetchDataSubBlock(block, messages);
        if (count < 0) return false;
        if (count == 0) return true;
    }
}
