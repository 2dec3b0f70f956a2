#pragma once
// ReadGIF: reads a whole GIF stream (GIF87a or GIF89a) into a GifFile: the logical screen, every
// image with its colour table and usage counts, and the graphic-control data, comments and
// application extensions in file order. A stream that ends early, holds an unknown block or
// extension, or a broken image is refused as a whole; what went wrong is said on the messages.
// Images wider or taller than kGifMaxSide are refused before their pixels are read, and so is the
// element that would make what the read keeps (pixels, image records and elements) pass
// `maxKeptBytes`: a small stream of many large frames cannot demand more memory than that.

#include <cstddef>

#include "net/GifToPngData.h"
#include "net/GifToPngMessages.h"
#include "net/GifToPngSource.h"

// The largest width or height of an image that is read (the engine's image loader reads no more).
constexpr int kGifMaxSide = 8192;
// The most a read keeps by default: room for one image of the largest size and then some.
constexpr std::size_t kGifMaxKeptBytes = 80 * 1024 * 1024;

// Reads the stream from `source` into `gif` (which should be empty): the number of images read
// completely, or -1 when the stream is not a GIF or is broken (`gif` then holds what was read).
int ReadGIF(GifToPngSource& source, GifFile& gif, GifToPngMessages& messages,
            std::size_t maxKeptBytes = kGifMaxKeptBytes);
