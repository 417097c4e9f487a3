#pragma once

namespace UMO {

/// The first launch is so recent that the player is still spared interstitial adverts.
bool IsNovice();

}  // namespace UMO
