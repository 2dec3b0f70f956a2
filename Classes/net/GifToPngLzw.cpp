/*
 * Decodes variable-width LZW codes into one colour index per call. NextLzwCode refills a bit
 * buffer from the data sub-blocks; NextLzwPixel expands a code by pushing its run onto a stack,
 * last index first, and hands that run out before it reads another code. ResetLzwState must
 * succeed before an image's first pixel is asked for, and finish moves the source past whatever
 * data is left.
 */
#include "net/GifToPngLzw.h"

bool GifToPngLzw::ResetLzwState(int minimumCodeSize) {
    if (minimumCodeSize < 0 || minimumCodeSize >= kMaxCodeBits) return false;
    m_iBlockSize = m_iBlockPosition = 0;
    m_uBits = 0;
    m_iBitCount = 0;
    m_bTerminatorSeen = m_bReadFailed = m_bEnded = false;
    m_bFresh = true;
    m_iMinimumCodeSize = minimumCodeSize;
    m_iClearCode = 1 << minimumCodeSize;
    m_iEndCode = m_iClearCode + 1;
    m_iCodeSize = minimumCodeSize + 1;
    m_iLimit = 1 << m_iCodeSize;
    m_iNextFree = m_iClearCode + 2;
    // Entries below the clear code stand for themselves and are never replaced; the others start
    // empty so that even a code that broken data reaches before it is defined leads somewhere.
    for (int code = 0; code < kTableSize; ++code) {
        m_vPrefix[code] = 0;
        m_vSuffix[code] = code < m_iClearCode ? uint16_t(code) : 0;
    }
    m_iStackSize = 0;
    return true;
}

int GifToPngLzw::NextLzwCode() {
    while (m_iBitCount < m_iCodeSize) {
        if (m_iBlockPosition == m_iBlockSize) {
            if (m_bTerminatorSeen || m_bReadFailed) return kNoData;
            const int count = m_source.FetchDataSubBlock(m_block, m_messages);
            if (count <= 0) {
                (count == 0 ? m_bTerminatorSeen : m_bReadFailed) = true;
                return kNoData;
            }
            m_iBlockSize = count;
            m_iBlockPosition = 0;
        }
        // The new byte goes above the bits already held. Fewer than 12 are held at this point, so
        // the buffer reaches 19 bits at most and fits its 32.
        m_uBits |= uint32_t(m_block[m_iBlockPosition++]) << m_iBitCount;
        m_iBitCount += 8;
    }
    const int code = int(m_uBits & ((1u << m_iCodeSize) - 1));
    m_uBits >>= m_iCodeSize;
    m_iBitCount -= m_iCodeSize;
    return code;
}

int GifToPngLzw::startRun() {
    int code = 0;
    do {
        code = NextLzwCode();
    } while (code == m_iClearCode);
    if (code == m_iEndCode) return endOfData();
    // A run must begin with a plain index: anything else names a table entry that cannot exist yet.
    if (code < 0 || code >= m_iClearCode) return kNoData;
    m_iFirstIndex = m_iOldCode = code;
    return code;
}

int GifToPngLzw::endOfData() {
    m_bEnded = true;
    // Reading on to the terminator leaves the source at the next block, and the flags record the
    // outcome so that finish does not read again.
    if (!m_bTerminatorSeen && !m_bReadFailed) {
        if (m_source.skipSubBlocks(m_messages)) {
            m_bTerminatorSeen = true;
        } else {
            m_messages.say("missing EOD in data stream (common occurrence)\n");
            m_bReadFailed = true;
        }
    }
    return kEndCode;
}

bool GifToPngLzw::push(uint16_t value) {
    if (m_iStackSize == kStackSize) {
        m_messages.say("circular table STACK OVERFLOW!\n");
        return false;
    }
    m_vStack[m_iStackSize++] = value;
    return true;
}

int GifToPngLzw::NextLzwPixel() {
    if (m_bEnded) return kEndCode;
    if (m_bFresh) {
        m_bFresh = false;
        return startRun();
    }
    if (m_iStackSize > 0) return m_vStack[--m_iStackSize];

    const int incoming = NextLzwCode();
    if (incoming < 0) return kNoData;
    if (incoming == m_iClearCode) {
        // Only the code width and the next free slot go back to their starting values; old entries
        // stay until new ones overwrite them.
        m_iCodeSize = m_iMinimumCodeSize + 1;
        m_iLimit = 1 << m_iCodeSize;
        m_iNextFree = m_iClearCode + 2;
        return startRun();
    }
    if (incoming == m_iEndCode) return endOfData();

    int code = incoming;
    if (code >= m_iNextFree) {
        // Not in the table yet: the previous run followed by its own first index.
        if (!push(uint16_t(m_iFirstIndex))) return kNoData;
        code = m_iOldCode;
    }
    // Walks the run from its last index to its first, ending at a code that stands for itself. The
    // check below catches an entry that names itself; a loop through several entries is stopped by
    // the stack limit in push.
    while (code >= m_iClearCode) {
        if (!push(m_vSuffix[code])) return kNoData;
        if (m_vPrefix[code] == code) {
            m_messages.say("circular table entry BIG ERROR\n");
            return kNoData;
        }
        code = m_vPrefix[code];
    }
    m_iFirstIndex = m_vSuffix[code];
    if (!push(uint16_t(m_iFirstIndex))) return kNoData;

    // The new entry is the previous run plus the first index of this one. With a minimum size of
    // 2, codes start at 3 bits with a limit of 8, so filling entry 7 widens them to 4 bits.
    if (m_iNextFree < kTableSize) {
        m_vPrefix[m_iNextFree] = uint16_t(m_iOldCode);
        m_vSuffix[m_iNextFree] = uint16_t(m_iFirstIndex);
        ++m_iNextFree;
        if (m_iNextFree >= m_iLimit && m_iCodeSize < kMaxCodeBits) {
            ++m_iCodeSize;
            m_iLimit <<= 1;
        }
    }
    m_iOldCode = incoming;
    return m_vStack[--m_iStackSize];
}

bool GifToPngLzw::finish() {
    if (m_bReadFailed) return false;
    // Another skip after the terminator would eat into the next block of the stream.
    if (m_bTerminatorSeen) return true;
    m_bTerminatorSeen = m_source.skipSubBlocks(m_messages);
    m_bReadFailed = !m_bTerminatorSeen;
    return m_bTerminatorSeen;
}
