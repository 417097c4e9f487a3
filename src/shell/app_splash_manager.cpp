#include "shell/app_splash_manager.h"

#include "platform/state/client.h"
#include "shell/app.h"

REGISTER_QML_TYPE(AppSplashManager);

Task<bool> AppSplashManager::Init() { co_return App::Init(); }

void AppSplashManager::UpdateProperties() { UMO::g_strFullVersion = App::GetVersion(); }
