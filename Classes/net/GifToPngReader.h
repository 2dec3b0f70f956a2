#pragma once
// ReadGIF: reads a whole GIF stream (GIF87a or GIF89a) into a GifFile: the logical screen, every
// image with its colour table and usage counts, and the graphic-control data, comments and
// application extensions in file order. A stream that ends early, holds an unknown block or
// extension, or a broken image is refused as a whole; what went wrong is said on the messages.
// Images wider or taller than kGifMaxSide are refused before their pixels are read.

#include "net/GifToPngData.h"
#include "net/GifToPngMessages.h"
#include "net/GifToPngSource.h"

// The largest width or height of an image that is read (the engine's image loader reads no more).
constexpr int kGifMaxSide = 8192;

// Reads the stream from `source` into `gif` (which should be empty): the number of images read
// completely, or -1 when the stream is not a GIF or is broken (`gif` then holds what was read).
int ReadGIF(GifToPngSource& source, GifFile& gif, GifToPngMessages& messages);
