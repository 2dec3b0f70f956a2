#pragma once
// ScreenShot: draws the running scene into an off-screen texture of the window's size and, when
// asked, saves it as "ScreenShot_%04d.png" in the writable path, numbered from 1 for the life of the
// process (a failed save still uses its number). Main thread only.

#include "engine/render/render_texture.h"

// The texture of the running scene (cleared to transparent black first; left clear without a
// scene), or null with a log line when there is no window to size it. With `save`, `callback` gets
// the texture and the file's full path once it is written (not at all when writing fails, which
// logs); without `save`, it gets the texture and an empty path at once.
engine::RenderTexture* ScreenShot(bool save, const engine::RenderTexture::SaveCallback& callback);
