/*
 * Drives the whole client from a test: it starts the app, forges a signed-in user, connects to a
 * fake game server and moves between scenes. The steps build on each other: GoToLobby connects,
 * connecting signs in, signing in boots, and each step is skipped when its state shows that it is
 * done. Progress is made through Require, which steps the rig until a condition holds and throws
 * with the awaited thing and the active scene when it doesn't. m_isBooted is set as soon as a
 * start begins and is what bars a late web service.
 */
#include "support/game_rig.h"

#include "foundation/popup/confirm_dialog.h"
#include "foundation/widgets/y_button.h"
#include "platform/link/server_list.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/startup.h"
#include "platform/state/user.h"
#include "shell/app.h"

namespace {

// Writes nothing while UMO::g_isInited is false, so acceptance reaches the settings only if they
// are up by the time of this call.
void Store(Documents documents) {
    if (documents == Documents::Unread || !UMO::g_isInited) return;
    UMO::SetBool("Privacy", true);
    UMO::SetBool("Agreement", true);
}

}  // namespace

FakeWebService& GameRig::Web() {
    if (!m_Web && m_isBooted) throw std::logic_error("The web service must exist before the start-up");
    if (!m_Web) m_Web = std::make_unique<FakeWebService>(*this);
    return *m_Web;
}

FakeGameServer& GameRig::Server() {
    if (!m_Server) m_Server = std::make_unique<FakeGameServer>(*this);
    return *m_Server;
}

void GameRig::Launch(Documents documents) {
    m_isBooted = true;
    App::InitializeDelegate();
    Navigator::Instance().Replace("SceneSplash");
    Store(documents);
}

BaseScene* GameRig::Boot(Documents documents) {
    m_isBooted = true;
    App::InitializeDelegate();
    // The stub has to be provided before Replace asks for the scene by that name.
    StubScene("SceneEmpty");
    Navigator::Instance().Replace("SceneEmpty");
    if (!App::Init()) throw std::runtime_error("The start-up failed");
    Store(documents);
    return AwaitScene("SceneEmpty");
}

void GameRig::EnsureBooted() {
    if (!m_isBooted) Boot();
    // Also needed when the boot was done earlier: a change of scene may still be running, and the
    // callers go on to start another.
    Require([] { return !Navigator::Instance().IsChanging(); }, "the end of the change of scene");
}

void GameRig::SignIn() {
    // Web() throws once the rig has booted without it, so it is created here only while that is
    // still possible.
    if (!m_isBooted) Web();
    EnsureBooted();
    // A login that is already in place, whatever its type, is kept along with its points, role and
    // level.
    if (UMO::g_LoginType != LoginType::None) return;
    UMO::g_LoginType = LoginType::Olbrisk;
    UMO::g_iUserID = kUserID;
    UMO::g_strAccount = "Alice";
    UMO::g_strLoginKey = "login-key";
    UMO::g_iPoint = 25000;
    UMO::g_iRole = 2;
    UMO::g_iLevel = 5;
}

void GameRig::ConnectToServer() {
    SignIn();
    if (Server().IsConnected()) return;
    UMO::g_iServerID = 4101;
    UMOServer::LoginServer(Server().URL());
    // Looks for the user ID that SignIn stored, so signing in must come first.
    Require([] { return UMOServer::Player.contains(UMO::g_iUserID); }, "the game server's login answer");
}

BaseScene* GameRig::GoToWelcome(bool isLogout) {
    EnsureBooted();
    UMO::ReplaceSceneWelcome(isLogout);
    return AwaitScene("SceneWelcome");
}

BaseScene* GameRig::GoToSelect(bool isOnline) {
    isOnline ? SignIn() : EnsureBooted();
    UMO::ReplaceSceneSelect(isOnline);
    return AwaitScene("SceneSelect");
}

BaseScene* GameRig::GoToLobby() {
    ConnectToServer();
    UMO::ReplaceSceneLobby();
    return AwaitScene("SceneLobby");
}

BaseScene* GameRig::GoToGame(bool isSingle) {
    isSingle ? EnsureBooted() : ConnectToServer();
    UMO::ReplaceSceneGame(isSingle);
    return AwaitScene("SceneGame");
}

void GameRig::StubScene(const QString& name, const QString& entryPoint) {
    ProvideTemplate(name, "SceneRoot { " + entryPoint + " {} }");
}

BaseScene* GameRig::AwaitScene(const QString& name) {
    Require([&] { return SceneName() == name && !Navigator::Instance().IsChanging(); }, name);
    return Scene();
}

void GameRig::AwaitFree() {
    // Scene() may be null, hence the check before its busy state is read.
    Require([] { return !Navigator::Instance().IsChanging() && Scene() && !Scene()->IsSceneBusy(); }, "a free scene");
}

void GameRig::Answer(const QString& text, bool isYes) {
    constexpr double kOpening = 0.3;
    Require([&] { return Shows(text); }, text);
    Step(kOpening);
    // The text sits on a label somewhere inside the dialog, so the search climbs from the label to
    // the first ancestor that carries a MessageDialog.
    Node* view = FindLabel(text);
    while (view && !view->GetComponent<MessageDialog>()) view = view->Parent();
    if (!view) throw std::runtime_error("No message says " + text.toStdString());

    const QPointer dialog = view->GetComponent<MessageDialog>();
    // A "no" needs a view that carries a ConfirmDialog, since the negative button is taken from
    // that component.
    Tap(isYes ? dialog->GetPositiveButton() : view->GetComponent<ConfirmDialog>()->GetNegativeButton());
    // The QPointer turns null when the dialog is destroyed, so this waits for its end and not just
    // for the tap.
    Require([&] { return dialog.isNull(); }, "the closing of " + text);
}

void GameRig::Require(const std::function<bool()>& condition, const QString& what) {
    if (!Until(condition))
        throw std::runtime_error(("Waited in vain for " + what + " in " + SceneName()).toStdString());
}
