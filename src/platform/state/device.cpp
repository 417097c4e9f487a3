/*
 * Keeps the device id in two stores, plain for Global and enciphered for UMO, and asks the device
 * for its app-set id. In both, a stored id wins and a missing one is derived, but only
 * SetLastDevice writes it back. The derivation mixes in the signing key, which must therefore be
 * loaded first.
 */
#include "platform/state/device.h"

#include "engine/core/completion.h"
#include "foundation/device/native_manager.h"
#include "foundation/store/profile.h"
#include "foundation/util/digest.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/client.h"

namespace {

const QString kDeviceKey = "LastDevice";
constexpr int kDeveloperScope = 2;

QString StoredOrDerived(const QString& stored) {
    return stored.isEmpty() ? YUtil::GetSHA256(NativeManager::GetDeviceID() + Global::g_strHttpKey) : stored;
}

}  // namespace

QString Global::GetDeviceID() { return StoredOrDerived(GetLastDevice()); }

QString Global::GetLastDevice() { return YProfile::GetString(kDeviceKey, ""); }

void Global::SetLastDevice(const QString& did) {
    if (!did.isEmpty()) YProfile::SetString(kDeviceKey, did);
}

Task<> Global::GetAppSet() {
    const Completion<> answered;
    NativeManager::GetAppSetID([answered](int scope, const QString& id) {
        g_strAppSetID = id;
        g_iAppSetScope = scope;
        // Last, so that whoever waits finds both values in place.
        answered.Set();
    });
    return answered.AsTask();
}

QString UMO::GetDeviceID() { return StoredOrDerived(GetLastDevice()); }

QString UMO::GetLastDevice() { return GetString(kDeviceKey); }

void UMO::SetLastDevice(const QString& did) {
    if (!did.isEmpty()) SetString(kDeviceKey, did);
}

Task<> UMO::GetAppSet() {
    co_await Global::GetAppSet();
    // This appends, so it belongs after the edition is set and once per start: scope 1 turns "A"
    // into "AIS".
    if (Global::g_iAppSetScope != kDeveloperScope) g_strEdition += "IS";
}
