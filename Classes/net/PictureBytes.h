#pragma once
// The bytes worth keeping of a downloaded picture: PNG and JPEG as they came, a GIF as the PNG of
// its first image (the engine's image loader reads no GIF), nothing for anything else (an error page
// or a broken GIF), since a picture in the cache is never fetched again.

#include <vector>

// Fills `out` with what to store for the downloaded `body`; false (and `out` empty) when it is no
// picture the game can show.
bool PictureBytesToStore(const std::vector<char>& body, std::vector<unsigned char>& out);
