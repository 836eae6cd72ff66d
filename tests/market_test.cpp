// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The market: prices, the exact boundaries of each condition, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "market.h"

namespace {

using namespace game;

// Dollars or kilograms as the record writes them.
std::string Amount(double x) {
    // The point is fixed here whatever separator the record uses, so a fraction fits only a record
    // kept with a point; a whole amount such as 30 comes out as "30" under either.
    return ToText(x, ".");
}

// The budget the record opens with.
constexpr int Opening = 120;

// Each number of the market as the game has it; the other cases go by the names.
TEST(Market, PricesAndQuantitiesAreTheGames) {
    // The expected values are written out as literals on purpose: the other cases compute from the
    // constants and would follow a changed price without failing, so only this table notices one.
    const struct {
        const char* name;
        int value;
        int expected;
    } numbers[] = {
        {"WormsPrice", WormsPrice, 10},
        {"WormsPerPurchase", WormsPerPurchase, 10},
        {"FishPrice", FishPrice, 5},
        {"SaltPrice", SaltPrice, 30},
        {"SaltPerPurchase", SaltPerPurchase, 1},
        {"VoblaPrice", VoblaPrice, 15},
        {"MaxWorms", MaxWorms, 32767},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(n.value, n.expected) << n.name;
    }
    // The budget is kept as text, so the comparison is with "120", and on a record that StartGame
    // has not touched.
    EXPECT_EQ(GameState{}.Budget, Amount(Opening));
}

// One row of the table below: an operation, the state it starts from and its outcome. A message of
// std::nullopt means that the operation went through.
struct MarketCase {
    const char* name;
    Message (*operation)(GameState&);
    // Runs after StartGame, so it needs to set only the fields the case is about.
    std::function<void(GameState&)> before;
    Message message;
    // Null marks a refusal.
    std::function<void(GameState&)>
        after;  // what the record must look like; refusals compare whole
};

TEST(Market, EachOperationAtItsBoundaries) {
    // Boundaries come in pairs. With a limit of 32767 and 10 worms a purchase, 32757 worms still
    // take one and 32758 do not. A budget of 9.5 is refused at a price of 10, which a check on
    // dollars rounded to the nearest would let through.
    const MarketCase cases[] = {
        {"worms with exactly their price", BuyWorms,
         [](GameState& s) { s.Budget = Amount(WormsPrice); }, std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Budget, "0");
             EXPECT_EQ(s.Worms, 50 + WormsPerPurchase);
         }},
        {"worms with a dollar less", BuyWorms,
         [](GameState& s) { s.Budget = Amount(WormsPrice - 1); }, NoMoneyForWormsMessage, nullptr},
        {"worms with half a dollar less", BuyWorms,
         [](GameState& s) { s.Budget = Amount(WormsPrice - 0.5); }, NoMoneyForWormsMessage,
         nullptr},
        {"worms up to the last that fit", BuyWorms,
         [](GameState& s) { s.Worms = MaxWorms - WormsPerPurchase; }, std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Worms, MaxWorms);
             EXPECT_EQ(s.Budget, Amount(Opening - WormsPrice));
         }},
        {"worms past the counter's limit", BuyWorms,
         [](GameState& s) { s.Worms = MaxWorms - WormsPerPurchase + 1; }, TooManyWormsMessage,
         nullptr},
        {"worms at the limit itself", BuyWorms, [](GameState& s) { s.Worms = MaxWorms; },
         TooManyWormsMessage, nullptr},
        {"worms without money beats the limit", BuyWorms,
         [](GameState& s) {
             // Both refusals apply here, so the expected message pins the order of the checks:
             // money first, then the limit.
             s.Worms = MaxWorms;
             s.Budget = "0";
         },
         NoMoneyForWormsMessage, nullptr},
        {"salt with exactly its price", BuySalt, [](GameState& s) { s.Budget = Amount(SaltPrice); },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Budget, "0");
             EXPECT_EQ(s.Salt, Amount(SaltPerPurchase));
         }},
        {"salt with a dollar less", BuySalt, [](GameState& s) { s.Budget = Amount(SaltPrice - 1); },
         NoMoneyForSaltMessage, nullptr},
        {"salt onto a part-used stock", BuySalt, [](GameState& s) { s.Salt = "0.3"; }, std::nullopt,
         [](GameState& s) {
             // Salt is a text that can hold a fraction: "0.3" and a purchase of 1 give "1.3".
             EXPECT_EQ(s.Salt, Amount(0.3 + SaltPerPurchase));
             EXPECT_EQ(s.Budget, Amount(Opening - SaltPrice));
         }},
        {"fish shown and held", SellFish,
         [](GameState& s) {
             s.Fish = 1;
             s.FishShown = "1";
         },
         std::nullopt,
         [](GameState& s) {
             EXPECT_EQ(s.Fish, 0);
             EXPECT_EQ(s.Budget, Amount(Opening + FishPrice));
             EXPECT_EQ(s.FishShown, "1") << "the display follows at the next refresh";
         }},
        {"fish caught but not yet shown", SellFish,
         [](GameState& s) {
             // A sale needs both counts, the held and the shown; this case and the next each take
             // one of them away.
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
             EXPECT_EQ(s.Budget, Amount(Opening + VoblaPrice));
         }},
        {"no vobla", SellVobla, [](GameState&) {}, NoVoblaToSellMessage, nullptr},
    };
    for (const MarketCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        StartGame(s);
        c.before(s);
        // Copied after the case's own changes, so that a difference found later can come only from
        // the operation.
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
    // Puts the caught fish on display; with a shown count of "0" the first sale would be refused
    // too.
    RefreshCounters(s);
    EXPECT_EQ(SellFish(s), std::nullopt);
    // No refresh in between: the display still says one fish.
    EXPECT_EQ(SellFish(s), NoFishToSellMessage);
    // The second sale is stopped by the held count, already 0, and the budget has grown by one
    // price only, from 120 to 125.
    EXPECT_EQ(s.Fish, 0);
    EXPECT_EQ(s.Budget, Amount(Opening + FishPrice));
}

TEST(Market, WormPurchasesSpendTheOpeningBudgetExactly) {
    static_assert(Opening % WormsPrice == 0, "the case needs a budget of whole purchases");
    // 120 dollars at 10 each make 12 purchases, which bring the 50 worms of the start to 170.
    constexpr int Purchases = Opening / WormsPrice;
    constexpr int Worms = 50 + Purchases * WormsPerPurchase;
    GameState s;
    StartGame(s);
    for (int i = 0; i < Purchases; ++i) {
        // An assertion that ends the test, since after a refused purchase the totals below would
        // mean nothing.
        ASSERT_EQ(BuyWorms(s), std::nullopt) << "purchase " << i + 1;
    }
    EXPECT_EQ(s.Budget, "0");
    EXPECT_EQ(s.Worms, Worms);
    EXPECT_EQ(BuyWorms(s), NoMoneyForWormsMessage);
    EXPECT_EQ(s.Worms, Worms);
}

TEST(Market, WorksUnderACommaSeparator) {
    GameState s;
    // Set before StartGame, so that the game runs under the comma from its start.
    s.DecimalSeparator = ",";
    StartGame(s);
    s.Salt = "0,5";
    s.Budget = Amount(SaltPrice);
    EXPECT_EQ(BuySalt(s), std::nullopt);
    // "0,5" has to be read as a half for this to come out as "1,5"; the sum is written back with
    // the record's own separator.
    EXPECT_EQ(s.Salt, ToText(0.5 + SaltPerPurchase, ","));
    EXPECT_EQ(s.Budget, "0");
}

}  // namespace
