#pragma once

#include <QString>

/// One entry of the news list.
struct NewsData {
    bool isWeb = false;
    int iType = 0;
    QString strTime;
    QString strTitle;
    QString strContent;
};

/// One offer of points for coins.
struct ExchangeData {
    int iCoin = 0;
    int iPoint = 0;
};
