#include "scenes/welcome/logo_roles.h"

#include "foundation/util/numbers.h"
#include "platform/roles/umo_role.h"

namespace {

constexpr LogoRoles kUsualRoles{{
    {4, -2, 8, 0.8F, -60, 180},
    {9, -1, -8, 0.8F, 90, 190},
    {3, 1, -18, 0.8F, 130, 70},
    {2, 2, 18, 0.8F, -130, 70},
    {1, 3, 0, 1.0F, 0, 40},
}};

}  // namespace

LogoRoles MakeLogoRoles(const QString& welcomeRole) {
    QStringList ids = welcomeRole.split(',');
    if (ids.size() != kLogoRoleCount) return kUsualRoles;

    LogoRoles roles = kUsualRoles;
    for (LogoRoleInfo& role : roles) {
        role.iRole = YUtil::ParseInt(ids.takeLast()).value_or(-1);
        if (role.iRole < 0 || role.iRole > UMORole::IdReleased) return kUsualRoles;
    }
    return roles;
}
