/*
 * Checks the dialog that turns coins into points. Open() signs in, sets the coin balance and shows
 * the given offers, each a price in coins and the points it brings. Exchange() then presses the
 * button and answers the confirmation. The tests compare the request, both balances and the state
 * of the controls.
 */
#include "panels/exchange/exchange_dialog.h"

#include <QSignalSpy>

#include "platform/openers/exchange.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "support/dialog_rig.h"

namespace {

class ExchangeTest : public DialogRig {
protected:
    ExchangeDialog* Open(int coins, const QList<ExchangeData>& offers) {
        SignIn();
        UMO::SetInt("Coin", coins);
        ExchangeDialog* dialog = UMO::ShowExchange(nullptr, offers);
        Settle();
        return dialog;
    }

    void Exchange(bool isConfirmed) {
        Choose("Exchange");
        Answer("UMOCommon:ExchangeConfirm", isConfirmed);
        // Declining brings no message, so there is nothing to close then.
        if (isConfirmed) CloseMessage("UMOCommon:ExchangeSuccess");
        Settle();
    }
};

TEST_F(ExchangeTest, TurnsTheChosenCoinsIntoPoints) {
    // The spy listens from the start, so its single signal shows that the declined exchange raised
    // none.
    const QSignalSpy exchanged(Open(120, {{50, 400}, {100, 1000}}), &ExchangeDialog::OnExchanged);
    Choose("Price");
    Tap("100");
    Settle();
    SavePicture("ExchangeDialog");
    Exchange(false);
    EXPECT_EQ(Web().Count(), 0);

    Exchange(true);
    EXPECT_EQ(Web().Last("Common/Exchange.php")["act"], "1");
    EXPECT_EQ(Web().Last()["coin"], "100");
    EXPECT_EQ(UMO::GetInt("Coin"), 20);
    // The offer brings 1000 points, so this relies on SignIn() leaving 25000.
    EXPECT_EQ(UMO::g_iPoint, 26000);
    EXPECT_TRUE(Shows("20") && (Shows("26000") || Shows("26,000")));
    EXPECT_EQ(exchanged.size(), 1);
    Choose("Cancel");
    EXPECT_EQ(Find<ExchangeDialog>(), nullptr);
}

TEST_F(ExchangeTest, EachOfferShowsItsHeapAndWhetherItCanBePaid) {
    const ExchangeDialog* dialog = Open(30, {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}});
    for (int offer = 0; offer < 6; ++offer) {
        Field<Dropdown*>(dialog, "m_ExCoin")->Pick(offer);
        // The picture changes with every second offer: the first two show pile_1, the last two
        // pile_3.
        EXPECT_EQ(Field<Picture*>(dialog, "m_PointType")->GetSprite().Key(),
                  QString("point/pile_%1").arg(offer / 2 + 1));
        // With 30 coins, the offers at 10, 20 and 30 can be paid; an exact match is enough.
        EXPECT_EQ(FindNamed("Exchange")->GetComponent<YButton>()->Interactable(), offer <= 2);
    }
}

TEST_F(ExchangeTest, BalancesStopAtTheirLimits) {
    // Two exchanges at 10 would take 15 coins to -5, and the points would pass INT_MAX. Both
    // balances must stop at their limits instead.
    Open(15, {{10, INT_MAX - 5}});
    Exchange(true);
    Exchange(true);
    EXPECT_EQ(UMO::GetInt("Coin"), 0);
    EXPECT_EQ(UMO::g_iPoint, INT_MAX);
}

}  // namespace
