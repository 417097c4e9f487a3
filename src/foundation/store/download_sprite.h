#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/task.h"

namespace YUtilDB {

/// The picture at an address, or a null sprite, without a log line, when there is none to be had. With `useCache` it
/// is kept for a day under the MD5 of the address.
Task<Sprite> DownloadSprite(QString url, bool useCache);

}  // namespace YUtilDB
