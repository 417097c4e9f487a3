/*
 * Opens the page of further games, reading its address from the configuration only while none is
 * held.
 */
#include "platform/state/addresses.h"

#include "engine/device/open_url.h"
#include "foundation/config/config.h"

void UMO::OpenMoreGames() {
    if (g_strURLMoreGames.isEmpty()) g_strURLMoreGames = Config::Get("url_moregames");
    OpenURL(g_strURLMoreGames);
}
