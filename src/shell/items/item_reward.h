#pragma once

#include <functional>

#include "engine/core/task.h"

class Label;
class Node;

namespace App {

/// Offers more of an item for a rewarded advert. True when they were earned, stored and reported. `onEngaged` is that
/// of a RewardOffer.
Task<bool> EarnItem(QString item, std::function<void(bool)> onEngaged = {});

/// Shows how many of an item are left and, only while its time pass runs, for how long.
void ShowItemStock(const QString& item, Label* remain, Node* expireBG, Label* expire);

}  // namespace App
