#pragma once

#include "foundation/widgets/y_table.h"
#include "panels/widgets/user_icon.h"

/// The roles that the player may choose from.
class RoleTable : public YTable<int> {
    Q_OBJECT
};

/// One role. A tap makes it the player's avatar; for the upload role that takes a picture, cropped and sent first.
class RoleCell : public YTableCell<int> {
    Q_OBJECT

public:
    void UpdateCell(YTable<int>* table, int index, const int& role) override;

protected:
    void Awake() override;

private:
    Task<> OnClick();
    Task<> UploadPicture();
    Task<> HttpUpdateRole(int role, QByteArray imgData = {});

    VIEW_FIELD(UserIcon*, m_Icon);
    VIEW_FIELD(Picture*, m_Selected);
    bool m_isBusy = false;
    int m_iRole = 0;
};
