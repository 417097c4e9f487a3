#pragma once

#include <QList>

#include "engine/assets/sprite.h"
#include "engine/core/task.h"

class Node;
class Picture;
class UMORole;

namespace UMO {

/// The extra roles that the user owns.
inline QList<int> g_lstExtraRole;

/// Rebuilds `g_lstExtraRole` from its setting.
void LoadExtraRole();
/// `role` if it may be shown, else the first normal role.
int EnsureRoleID(int role);

/// Where a user's uploaded picture is.
QString MakeUploadRoleURL(int userID);
/// A null sprite when an uploaded picture can't be downloaded.
Task<Sprite> GetRoleIcon(int role, int userID);
/// Shows a built-in icon at once, and an uploaded picture when it has arrived.
void SetRoleIcon(Picture* image, int role, int userID);
/// A role's animated figure; none when it can't be loaded.
UMORole* MakeRole(Node* parent, int role, int userID);

}  // namespace UMO
