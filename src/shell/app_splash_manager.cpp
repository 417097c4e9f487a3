#include "shell/app_splash_manager.h"

#include "engine/core/completion.h"
#include "engine/engine.h"
#include "foundation/store/sqlite.h"
#include "platform/start_notice.h"
#include "platform/startup.h"
#include "platform/state/client.h"
#include "platform/store_notice.h"
#include "shell/app.h"

REGISTER_QML_TYPE(AppSplashManager);

Task<bool> AppSplashManager::Init() {
    // The language comes first, for the message; it reads the store, which gives nothing, and writes nothing.
    if (!UMO::Init()) co_return false;
    // A start that was refused has no data folder, and so no store: the reason for that comes first.
    if (const std::optional<StartRefusal>& refusal = Global::StartRefused()) {
        co_await Global::ShowStartRefused(TopTransform(), *refusal);
        co_await End();
    }
    if (const std::optional<StoreFault> fault = SQLite::GetInstance().OpenFault()) {
        // Nothing is kept without the store, and nothing of it may be written over: the first-start pages would
        // come back at every step.
        co_await Global::ShowStoreUnopened(TopTransform(), *fault);
        co_await End();
    }
    co_return App::Init();
}

Task<> AppSplashManager::End() {
    Engine::Quit(EXIT_FAILURE);
    const Completion<> never;
    co_await never;
}

void AppSplashManager::UpdateProperties() { UMO::g_strFullVersion = App::GetVersion(); }
