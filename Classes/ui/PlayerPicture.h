#pragma once
// PlayerPicture: the picture of a player for the rank lists and the player card, in a square of a
// given side, chosen in one order: a picture address in the record gives the downloaded picture
// (with its loading overlay); else an account player without Facebook (kind 1) gets the built-in
// head "sns_head%d.png" of its head number + 1 (kept to 1..24); else a Facebook id of more than 11
// digits gives the Facebook picture. A player with none of these gets no picture and a log line,
// or, where the caller asks for it, the built-in head. The caller places the node.

#include "engine/scene/node.h"

class CUser;

namespace PlayerPicture {

// The picture of `user` fitted into `side` x `side`, or null.
engine::Node* Create(CUser* user, float side, bool builtInForShortIds = false);

}  // namespace PlayerPicture
