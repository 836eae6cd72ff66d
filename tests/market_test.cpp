// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The market: prices, the exact boundaries of each condition, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "market.h"

namespace {

using namespace game;

struct MarketCase {
    const char* name;
    Message (*operation)(GameState&);
    std::function<void(GameState&)> before;
    Message message;
    std::function<void(GameState&)>
        after;  // what the record must look like; refusals compare whole
};

TEST(Market, EachOperationAtItsBoundaries) {
    const MarketCase cases[] = {
        {"worms with exactly 10 dollars", BuyWorms, [](GameState& s) { s.Budget = "10"; },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Budget, "0");
             EXPECT_EQ(s.Worms, 60);
         }},
        {"worms with 9 dollars", BuyWorms, [](GameState& s) { s.Budget = "9"; },
         NoMoneyForWormsMessage, nullptr},
        {"worms with 9.5 dollars", BuyWorms, [](GameState& s) { s.Budget = "9.5"; },
         NoMoneyForWormsMessage, nullptr},
        {"worms up to the last that fit", BuyWorms, [](GameState& s) { s.Worms = MaxWorms - 10; },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Worms, MaxWorms);
             EXPECT_EQ(s.Budget, "110");
         }},
        {"worms past the counter's limit", BuyWorms, [](GameState& s) { s.Worms = MaxWorms - 9; },
         TooManyWormsMessage, nullptr},
        {"worms at the limit itself", BuyWorms, [](GameState& s) { s.Worms = MaxWorms; },
         TooManyWormsMessage, nullptr},
        {"worms without money beats the limit", BuyWorms,
         [](GameState& s) {
             s.Worms = MaxWorms;
             s.Budget = "0";
         },
         NoMoneyForWormsMessage, nullptr},
        {"salt with exactly 30 dollars", BuySalt, [](GameState& s) { s.Budget = "30"; },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Budget, "0");
             EXPECT_EQ(s.Salt, "1");
         }},
        {"salt with 29 dollars", BuySalt, [](GameState& s) { s.Budget = "29"; },
         NoMoneyForSaltMessage, nullptr},
        {"salt onto a part-used stock", BuySalt, [](GameState& s) { s.Salt = "0.3"; }, std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Salt, "1.3");
             EXPECT_EQ(s.Budget, "90");
         }},
        {"fish shown and held", SellFish,
         [](GameState& s) {
             s.Fish = 1;
             s.FishShown = "1";
         },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Fish, 0);
             EXPECT_EQ(s.Budget, "125");
             EXPECT_EQ(s.FishShown, "1") << "the display follows at the next refresh";
         }},
        {"fish caught but not yet shown", SellFish,
         [](GameState& s) {
             s.Fish = 1;
             s.FishShown = "0";
         },
         NoFishToSellMessage, nullptr},
        {"fish shown but already sold", SellFish,
         [](GameState& s) {
             s.Fish = 0;
             s.FishShown = "1";
         },
         NoFishToSellMessage, nullptr},
        {"vobla to sell", SellVobla, [](GameState& s) { s.Vobla = "2"; }, std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Vobla, "1");
             EXPECT_EQ(s.Budget, "135");
         }},
        {"no vobla", SellVobla, [](GameState&) {}, NoVoblaToSellMessage, nullptr},
    };
    for (const MarketCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        StartGame(s);
        c.before(s);
        const GameState was = s;
        EXPECT_EQ(c.operation(s), c.message);
        if (c.after) {
            c.after(s);
        } else {
            EXPECT_TRUE(s == was) << "a refusal changes nothing";
        }
    }
}

TEST(Market, TwoQuickSalesOfOneFishPayOnce) {
    GameState s;
    StartGame(s);
    s.Fish = 1;
    RefreshCounters(s);
    EXPECT_EQ(SellFish(s), std::nullopt);
    // No refresh in between: the display still says one fish.
    EXPECT_EQ(SellFish(s), NoFishToSellMessage);
    EXPECT_EQ(s.Fish, 0);
    EXPECT_EQ(s.Budget, "125");
}

TEST(Market, TwelveWormPurchasesSpendEverything) {
    GameState s;
    StartGame(s);
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(BuyWorms(s), std::nullopt) << "purchase " << i + 1;
    }
    EXPECT_EQ(s.Budget, "0");
    EXPECT_EQ(s.Worms, 170);
    EXPECT_EQ(BuyWorms(s), NoMoneyForWormsMessage);
    EXPECT_EQ(s.Worms, 170);
}

TEST(Market, WorksUnderACommaSeparator) {
    GameState s;
    s.DecimalSeparator = ",";
    StartGame(s);
    s.Salt = "0,5";
    s.Budget = "30";
    EXPECT_EQ(BuySalt(s), std::nullopt);
    EXPECT_EQ(s.Salt, "1,5");
    EXPECT_EQ(s.Budget, "0");
}

}  // namespace
