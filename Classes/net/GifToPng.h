#pragma once
// GIF pictures made readable for the engine's image loader, which reads PNG but not GIF. The first
// image of a GIF (GIF87a or GIF89a) becomes a PNG of its pixels and colours, transparency
// included; a GIF's later images are dropped, since an animation's later frames are often only
// the parts that change. Input is untrusted: a stream that is not a GIF, is cut short or is broken
// in any way gives a failure, never a read outside its bytes, and so does one whose frames would
// take more memory than the reader's budget (GifToPngReader.h), however small the file. Messages go to a C
// stream (the standard error stream by default) and begin with "gif2png: ". Calls may run on any thread, one
// conversion per call; nothing is shared between calls.

#include <cstdio>
#include <vector>

// Rewrites the file at `path` as PNG when it holds a GIF: 0 when it was rewritten, 1 when it was
// left exactly as it was (it could not be read, is no GIF, is broken or could not be replaced).
// The new file replaces the old one through a temporary file and a rename, never in place.
int gifConvertPng(const char* path, std::FILE* messages = stderr);

// The PNG data of the first image of the GIF data `gif` into `png`; false, with `png` empty, when
// `gif` is no GIF or cannot be converted.
bool gifDataToPng(const std::vector<unsigned char>& gif, std::vector<unsigned char>& png,
                  std::FILE* messages = stderr);
