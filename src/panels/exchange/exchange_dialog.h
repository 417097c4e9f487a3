#pragma once

#include "engine/controls/dropdown.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "panels/widgets/user_point.h"
#include "platform/state/records.h"
#include "scenes/base/busy_hold.h"

class AlertDialog;

/// Turns coins into points. It stays open for as many exchanges as the player likes.
class ExchangeDialog : public Component {
    Q_OBJECT

public:
    void InitExchange(const QList<ExchangeData>& lstExchange);
    void Show();

    AlertDialog* Base() const;

signals:
    /// The balances have changed.
    void OnExchanged();

protected:
    void Awake() override;

private:
    void OnExCoinChanged(int index);
    Task<> OnOK();
    Task<> HttpExchange(BusyHold busy, int coin, int point);
    void OnCancel();
    void ShowBalances(float countSeconds);

    VIEW_FIELD(Label*, m_Coin);
    VIEW_FIELD(UserPoint*, m_Point);
    VIEW_FIELD(Label*, m_ExPoint);
    VIEW_FIELD(Node*, m_ArrowRT);
    VIEW_FIELD(Picture*, m_PointType);
    /// From the smallest heap to the largest.
    VIEW_FIELD(QStringList, m_PointTypeImage);
    VIEW_FIELD(Dropdown*, m_ExCoin);
    VIEW_FIELD(YButton*, m_Cancel);

    QList<ExchangeData> m_lstExchange;
};
