/*
 * Puts a whole scripted phone in place of the desktop device for the life of one object. The
 * device is installed first; the body then points the kits at the members, which exist by that
 * time.
 */
#include "support/phone/scripted_phone.h"

#include "engine/core/frame_loop.h"

namespace {

ScriptedDevice& UseScriptedDevice() {
    Device::Use(std::make_unique<ScriptedDevice>());
    return static_cast<ScriptedDevice&>(Device::Current());
}

void UseKitsOf(ScriptedPhone* phone) {
    // One ads double answers for both networks.
    UseKit<AdmobKit>(phone ? &phone->ads : nullptr);
    UseKit<LevelPlayKit>(phone ? &phone->ads : nullptr);
    UseKit<ConsentKit>(phone ? &phone->consent : nullptr);
    UseKit<MediationKit>(phone ? &phone->consent : nullptr);
    UseKit<GoogleKit>(phone ? &phone->google : nullptr);
    UseKit<FacebookKit>(phone ? &phone->facebook : nullptr);
    UseKit<BrowserKit>(phone ? &phone->browser : nullptr);
}

}  // namespace

void ScriptedDevice::RequestAppSetID(AppSetAnswer answer) {
    // The scope is copied here, so changing it after the request doesn't alter this answer.
    MainThread::Post(std::bind_front(answer, appSetScope, "app-set-1"));
}

ScriptedPhone::ScriptedPhone() : device(UseScriptedDevice()) { UseKitsOf(this); }

ScriptedPhone::~ScriptedPhone() {
    // The kits let go before the members they point at are destroyed.
    UseKitsOf(nullptr);
    Device::Use(std::make_unique<DesktopDevice>());
}
