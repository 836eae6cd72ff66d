// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk model: every effect is counted from an operation's outcome and the record before it,
// and the record is then held against those counts, never against the rules' own arithmetic.
#include "rules_walk.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "cheat.h"
#include "drying.h"
#include "fishing.h"
#include "market.h"

namespace walk {

namespace {

using game::GameState;
using game::Message;

// The game's own texts, written out here so that a changed constant in the rules shows up.
constexpr std::string_view OutOfWorms = "Черви кончились...";
constexpr std::string_view NoMoneyForWorms = "Маловато денег...";
constexpr std::string_view TooManyWorms = "Больше червей не унести...";
constexpr std::string_view NoFishToSell = "Нечего продавать...";
constexpr std::string_view NoMoneyForSalt = "А деньги?";
constexpr std::string_view NoVoblaToSell = "Чего продавать собрался?";
constexpr std::string_view AlreadyDrying = "Уже идёт засушка воблы";
constexpr std::string_view NoSaltOrFish = "Нет соли или нет рыб";
constexpr std::string_view BoxAfterCheat = "cheater";
// A purchase of ten is expected to pass while the count after it stays within this limit, so 32757
// worms is the last count that can buy (32757 + 10 = 32767), and 32758 is the first that is
// refused.
constexpr int WormLimit = 32767;
constexpr int DryingSeconds = 10;
constexpr std::int64_t WormPrice = 10;  // for ten worms
constexpr std::int64_t WormsBought = 10;
constexpr std::int64_t SaltPrice = 30;  // for a kilogram, ten dryings
constexpr std::int64_t FishPrice = 5;
constexpr std::int64_t VoblaPrice = 15;
constexpr std::int64_t CheatPay = 1000;
constexpr std::int64_t StartWorms = 50;

// The first copy stands without spaces and ten more follow, each with a space on both sides, so
// two spaces part the later copies and one space ends the text. CheckInvariants compares it with
// the window caption exactly, so these spaces count.
std::string CheaterCaptionText() {
    std::string caption = "!!!Читер!!!";
    for (int i = 0; i < 10; ++i) {
        caption += " !!!Читер!!! ";
    }
    return caption;
}

// One bit per field of the record, to say which fields an operation may touch; bit i is
// RecordFields[i].
enum Field : std::uint32_t {
    // The bit numbers must follow the order of RecordFields, because ChangedFields sets bit i from
    // entry i and FieldList names it the same way. A field inserted in the middle of one list but
    // not at the same place in the other would make MayChange permit the wrong fields.
    FBudget = 1u << 0,
    FSalt = 1u << 1,
    FVobla = 1u << 2,
    FDryCountdown = 1u << 3,
    FFish = 1u << 4,
    FWorms = 1u << 5,
    FFishShown = 1u << 6,
    FWormsShown = 1u << 7,
    FDraw = 1u << 8,
    FFishingOn = 1u << 9,
    FDryingOn = 1u << 10,
    FGoEnabled = 1u << 11,
    FLeaveEnabled = 1u << 12,
    FPictures = 1u << 13,
    FCaption = 1u << 14,
    FBox = 1u << 15,
    FSeparator = 1u << 16,
};

std::string ValueText(const std::string& text) {
    return text;
}
std::string ValueText(const std::array<bool, game::PictureCount>& shown) {
    std::string digits;
    for (bool one : shown) {
        digits += one ? '1' : '0';
    }
    return digits;
}
// The cast to long long lets one template serve the counts and the flags alike: a bool prints as 0
// or 1.
template <typename Number>
requires std::is_arithmetic_v<Number> std::string ValueText(Number n) {
    return std::to_string(static_cast<long long>(n));
}

// Builds one table entry at compile time from a pointer to member. Member is a template argument,
// so the two lambdas capture nothing: the first compares the field in two records, the second
// turns it into text. The flag after the name is true for the fields held as std::string.
template <auto Member>
constexpr RecordField FieldOf(std::string_view name) {
    using Value = std::remove_cvref_t<decltype(std::declval<const GameState&>().*Member)>;
    return {name, std::is_same_v<Value, std::string>,
            [](const GameState& a, const GameState& b) { return a.*Member != b.*Member; },
            [](const GameState& s) { return ValueText(s.*Member); }};
}

}  // namespace

// In the order of the bits of Field.
constexpr std::array<RecordField, RecordFieldCount> RecordFields{{
    FieldOf<&GameState::Budget>("Budget"),
    FieldOf<&GameState::Salt>("Salt"),
    FieldOf<&GameState::Vobla>("Vobla"),
    FieldOf<&GameState::DryCountdown>("DryCountdown"),
    FieldOf<&GameState::Fish>("Fish"),
    FieldOf<&GameState::Worms>("Worms"),
    FieldOf<&GameState::FishShown>("FishShown"),
    FieldOf<&GameState::WormsShown>("WormsShown"),
    FieldOf<&GameState::Draw>("Draw"),
    FieldOf<&GameState::FishingOn>("FishingOn"),
    FieldOf<&GameState::DryingOn>("DryingOn"),
    FieldOf<&GameState::GoFishingEnabled>("GoFishingEnabled"),
    FieldOf<&GameState::LeaveFishingEnabled>("LeaveFishingEnabled"),
    FieldOf<&GameState::PictureShown>("PictureShown"),
    FieldOf<&GameState::WindowCaption>("WindowCaption"),
    FieldOf<&GameState::CheatBoxText>("CheatBoxText"),
    FieldOf<&GameState::DecimalSeparator>("DecimalSeparator"),
}};
// Ties the last bit to the length of the table: FSeparator is bit 16, so the table must hold 17
// entries. It compares the end of both lists alone, so the order in between has to be kept by
// hand.
static_assert(FSeparator == 1u << (RecordFieldCount - 1), "a field of the record has no bit");

namespace {

// The result is a mask in the bits of Field. Buying worms, for example, changes Budget (bit 0) and
// Worms (bit 5), which gives 1 + 32 = 33; two equal records give 0.
std::uint32_t ChangedFields(const GameState& a, const GameState& b) {
    std::uint32_t changed = 0;
    for (std::size_t i = 0; i < RecordFields.size(); ++i) {
        if (RecordFields[i].differs(a, b)) {
            changed |= 1u << i;
        }
    }
    return changed;
}

std::string FieldList(std::uint32_t fields) {
    std::string out;
    for (std::size_t i = 0; i < RecordFields.size(); ++i) {
        if (fields & (1u << i)) {
            out += out.empty() ? "" : ", ";
            out += RecordFields[i].name;
        }
    }
    return out;
}

// Fields each kind of operation may change; everything else must stay as it was.
std::uint32_t MayChange(OpKind kind) {
    // No kind lists FSeparator, so a rule that altered the decimal separator would be reported
    // whatever it was. A new kind of operation needs its own case here, since the fallthrough at
    // the end permits no change at all.
    switch (kind) {
        case OpKind::GoFishing:
            return FFishingOn | FGoEnabled | FLeaveEnabled;
        case OpKind::LeaveFishing:
            return FFishingOn | FGoEnabled | FLeaveEnabled | FPictures;
        case OpKind::FishingTick:
            // The two button flags are left out on purpose of the check: when the worms run out,
            // the tick stops the timer but leaves the buttons as they were. The player must still
            // leave the fishing, which is the third state that CheckInvariants accepts.
            return FDraw | FPictures | FWorms | FFishingOn;
        case OpKind::CatchShown:
        case OpKind::Catch:
            return FFish;
        case OpKind::BuyWorms:
            return FWorms | FBudget;
        case OpKind::SellFish:
            return FFish | FBudget;
        case OpKind::BuySalt:
            return FSalt | FBudget;
        case OpKind::SellVobla:
            return FVobla | FBudget;
        case OpKind::StartDrying:
            // Salt and fish are paid when the drying starts, while the vobla arrives with a later
            // DryingTick; that is why FVobla stands in that case and not in this one.
            return FDryingOn | FDryCountdown | FSalt | FFish;
        case OpKind::DryingTick:
            return FDryCountdown | FVobla | FDryingOn;
        case OpKind::TypeText:
            return FBox;
        case OpKind::CheckCheatCode:
            return FBudget | FBox | FCaption;
        case OpKind::RefreshCounters:
            return FFishShown | FWormsShown;
    }
    return 0;
}

// These names form the first half of the coverage keys as well as the text of a report, so
// renaming one splits its counts from those gathered under the old name.
const char* KindName(OpKind kind) {
    switch (kind) {
        case OpKind::GoFishing:
            return "GoFishing";
        case OpKind::LeaveFishing:
            return "LeaveFishing";
        case OpKind::FishingTick:
            return "FishingTick";
        case OpKind::CatchShown:
            return "CatchShown";
        case OpKind::Catch:
            return "CatchFish";
        case OpKind::BuyWorms:
            return "BuyWorms";
        case OpKind::SellFish:
            return "SellFish";
        case OpKind::BuySalt:
            return "BuySalt";
        case OpKind::SellVobla:
            return "SellVobla";
        case OpKind::StartDrying:
            return "StartDrying";
        case OpKind::DryingTick:
            return "DryingTick";
        case OpKind::TypeText:
            return "TypeText";
        case OpKind::CheckCheatCode:
            return "CheckCheatCode";
        case OpKind::RefreshCounters:
            return "RefreshCounters";
    }
    return "?";
}

// Plain decimal digits, written without the rules' formatter.
std::string IntegerText(std::int64_t n) {
    return std::to_string(n);
}

// A whole number of tenths as the game shows it: "3", "0<sep>7", "12<sep>5".
std::string TenthsText(std::int64_t tenths, std::string_view separator) {
    // The amount is kept as a whole number of tenths, so no floating-point rounding enters the
    // expected text. For 9 tenths the quotient is 0 and the remainder 9, giving "0", the separator
    // and "9"; for 30 the remainder is 0 and the text is just "3".
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out += separator;
        out += static_cast<char>('0' + tenths % 10);
    }
    return out;
}

// Shows bytes outside printable ASCII as \xNN, so texts with odd bytes read clearly.
std::string Quoted(std::string_view text) {
    // Reading the bytes as unsigned char keeps those above 0x7f in the range 128 to 255, so they
    // print as two hex digits instead of a sign-extended number. The quote and the backslash are
    // escaped too, so the end of the text and the escapes can't be confused with its content.
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out + "\"";
}

// An empty message means that the rule went through. Giving it the text "ok" lets one string
// comparison in Play cover both success and a particular refusal.
std::string MessageText(const Message& m) {
    return m ? std::string(*m) : std::string("ok");
}

}  // namespace

// The argument is printed just for the kinds that use one. For CatchShown it is the picture given
// in the operation, though Play replaces it when a catchable picture is up.
std::string Describe(const Op& op) {
    std::string out = KindName(op.kind);
    if (op.kind == OpKind::Catch || op.kind == OpKind::CatchShown) {
        out += "(" + std::to_string(op.picture) + ")";
    } else if (op.kind == OpKind::TypeText) {
        out += "(" + Quoted(op.text) + ")";
    }
    return out;
}

// Positions are printed from 1, while the index in a Failure counts from 0. Operations are grouped
// by their described text, so two TypeText operations with different texts stay on separate lines.
// The loop has no increment of its own: i jumps to the end of each run.
std::string Describe(const std::vector<Op>& ops) {
    std::string out;
    // Runs of the same operation take one line: "  2-51. FishingTick (50 times)".
    for (std::size_t i = 0; i < ops.size();) {
        const std::string text = Describe(ops[i]);
        std::size_t end = i + 1;
        while (end < ops.size() && Describe(ops[end]) == text) {
            ++end;
        }
        out += "  " + std::to_string(i + 1);
        if (end - i > 1) {
            out += "-" + std::to_string(end) + ". " + text + " (" + std::to_string(end - i) +
                   " times)\n";
        } else {
            out += ". " + text + "\n";
        }
        i = end;
    }
    return out;
}

// The separator and the budget are written before StartGame, so the start already runs with them.
// startBudget_ stays the base of the budget ledger for the whole walk. The draws come from a
// generator seeded here, so the same setup and operations repeat the same walk. The coverage may
// be null and is not owned.
Walker::Walker(const Setup& setup, Coverage* coverage, ExtraCheck extra)
    : random_(setup.drawSeed),
      coverage_(coverage),
      extra_(std::move(extra)),
      startBudget_(setup.budget) {
    s_.DecimalSeparator = setup.separator;
    s_.Budget = IntegerText(startBudget_);
    game::StartGame(s_);
}

// Adds one under a key such as "BuyWorms: ok" or the name with the refusal's text. Play may also
// note a finer outcome of the same operation, so a paid cheat counts once under "paid" and once
// under "ok"; the counts don't add up to the number of steps.
void Walker::Count(OpKind kind, const Message& message) {
    if (coverage_ != nullptr) {
        ++(*coverage_)[std::string(KindName(kind)) + ": " + MessageText(message)];
    }
}

// The operation's own outcome is judged first, then the whole record, even when the operation was
// not delivered. The wording tells the two apart: "BuyWorms: ..." for a wrong outcome, "after
// BuyWorms: ..." for a record that no longer matches the ledgers.
std::optional<std::string> Walker::Step(const Op& op) {
    if (auto broken = Play(op)) {
        return Describe(op) + ": " + *broken;
    }
    if (auto broken = CheckInvariants()) {
        return "after " + Describe(op) + ": " + *broken;
    }
    return std::nullopt;
}

// Plays one operation in a fixed order: note the holdings before it, call the rule, compare its
// message with the one those holdings call for, move the ledgers by what happened, and at the end
// look at which fields changed. The first mismatch is returned, and the checks after it are
// skipped.
std::optional<std::string> Walker::Play(const Op& op) {
    // The window delivers these only while their button is enabled or their timer runs.
    const bool delivered = op.kind == OpKind::GoFishing      ? s_.GoFishingEnabled
                           : op.kind == OpKind::LeaveFishing ? s_.LeaveFishingEnabled
                           : op.kind == OpKind::FishingTick  ? s_.FishingOn
                           : op.kind == OpKind::DryingTick   ? s_.DryingOn
                                                             : true;
    // Skipping is not a failure. Shrink depends on this: when it drops a GoFishing, the fishing
    // ticks that followed it turn into steps that do nothing, and the shortened sequence can still
    // be played.
    if (!delivered) {
        if (coverage_ != nullptr) {
            ++(*coverage_)[std::string(KindName(op.kind)) + ": not delivered"];
        }
        return std::nullopt;
    }
    // Both the copy and the reckoning must be taken before the rule runs. Afterwards the counters
    // have moved, and the expected outcome would be judged from the holdings after the operation
    // instead of those it was decided on.
    const GameState before = s_;
    const auto [fish, worms, budget, saltTenths, vobla, drying, fishShown] = Reckon();

    auto note = [&](std::string_view outcome) {
        if (coverage_ != nullptr) {
            ++(*coverage_)[std::string(KindName(op.kind)) + ": " + std::string(outcome)];
        }
    };
    // Compares an outcome with the one the ledgers call for.
    auto expect = [&](const Message& got, std::string_view want) -> std::optional<std::string> {
        const std::string gotText = MessageText(got);
        if (gotText != want) {
            return "ended with \"" + gotText + "\", expected \"" + std::string(want) + "\"";
        }
        return std::nullopt;
    };

    Message message;
    std::optional<std::string> broken;
    // A purchase or sale: the rule ends in `refusal` unless `allowed`, and one that goes
    // through counts in `ledger`.
    auto trade = [&](Message (*rule)(GameState&), bool allowed, std::string_view refusal,
                     std::int64_t& ledger) {
        // The ledger moves by what the rule returned, not by what was allowed. A sale of one shown
        // and held fish returns no message, so fishSold_ rises by one, and the next reckoning has
        // one fish less and 5 $ more.
        message = rule(s_);
        broken = expect(message, allowed ? "ok" : refusal);
        if (!message) {
            ++ledger;
        }
    };
    // An operation that did nothing (`what`) must leave the whole record as it was.
    auto unchanged = [&](const std::string& what) {
        if (!broken && ChangedFields(before, s_) != 0) {
            broken = what + " changed " + FieldList(ChangedFields(before, s_));
        }
    };
    switch (op.kind) {
        case OpKind::GoFishing:
            message = game::GoFishing(s_);
            broken = expect(message, "ok");
            if (!broken && !s_.FishingOn) {
                broken = "did not start the fishing timer";
            }
            break;
        case OpKind::LeaveFishing:
            // Leaving is delivered in two states: during a running trip, and after the worms ran
            // out, when the timer is already off but the button is still enabled. The coverage
            // keeps them apart.
            note(before.FishingOn ? "from a trip" : "after the worms ran out");
            message = game::LeaveFishing(s_);
            broken = expect(message, "ok");
            // Leaving has to hide the catchable pictures, which come first in the array, and must
            // leave the rest as they were. So a picture that can't be caught may still be up
            // ashore.
            for (int i = 0; !broken && i < game::PictureCount; ++i) {
                const bool want = i < game::CatchableCount ? false : before.PictureShown[i];
                if (s_.PictureShown[i] != want) {
                    broken =
                        "left picture " + std::to_string(i + 1) + (want ? " hidden" : " shown");
                }
            }
            break;
        case OpKind::FishingTick: {
            message = game::FishingTick(s_, random_);
            const auto shown = std::count(s_.PictureShown.begin(), s_.PictureShown.end(), true);
            // The count from before the tick decides. With one worm left the tick still draws and
            // the count falls to 0; the next tick finds none, shows no picture and ends the trip
            // with the out-of-worms message.
            if (worms > 0) {
                broken = expect(message, "ok");
                if (!message) {
                    ++wormsUsed_;
                }
                if (!broken && (s_.Draw < 1 || s_.Draw > game::PictureCount)) {
                    broken = "drew " + std::to_string(s_.Draw);
                }
                if (!broken) {
                    // Draws count from 1 and the tally from 0. The range check just above sets
                    // `broken` for a draw outside the pictures, which keeps this index and the one
                    // in the next check within the arrays.
                    ++draws_[static_cast<std::size_t>(s_.Draw - 1)];
                }
                if (!broken && (shown != 1 || !s_.PictureShown[s_.Draw - 1])) {
                    broken = "shows " + std::to_string(shown) + " pictures after drawing " +
                             std::to_string(s_.Draw);
                }
            } else {
                broken = expect(message, OutOfWorms);
                if (!broken && (shown != 0 || s_.FishingOn)) {
                    broken = "ended the trip with " + std::to_string(shown) +
                             " pictures shown and the timer " + (s_.FishingOn ? "on" : "off");
                }
            }
            break;
        }
        case OpKind::CatchShown:
        case OpKind::Catch: {
            int k = op.picture;
            // The picture that is up takes precedence over the one in the operation, so a
            // shortened walk can still catch a fish after an earlier removal has shifted the
            // draws. With no catchable picture up, op.picture stays and the click normally counts
            // as one on a hidden picture.
            if (op.kind == OpKind::CatchShown) {
                for (int i = 0; i < game::CatchableCount; ++i) {
                    if (before.PictureShown[i]) {
                        k = i + 1;
                    }
                }
            }
            // The bounds are tested before the array is read, so a picture of 0 or one past the
            // catchable range simply counts as not shown. CatchFish is called either way, and must
            // then leave the record alone.
            const bool shown = k >= 1 && k <= game::CatchableCount && before.PictureShown[k - 1];
            message = game::CatchFish(s_, k);
            broken = expect(message, "ok");
            if (shown) {
                ++caught_;
                note("caught");
            } else {
                note("nothing");
                unchanged("a click on hidden picture " + std::to_string(k));
            }
            break;
        }
        case OpKind::BuyWorms: {
            const bool poor = budget < WormPrice;
            const bool full = worms + WormsBought > WormLimit;
            // A side of a limit counts as visited just when the other limit would let the purchase
            // through; otherwise the refusal would prove nothing about it. For the money that is a
            // budget of 5 to 9 $ on the refused side and exactly 10 $ on the passing one.
            if (!full) {
                Visit(Boundary::WormMoney, budget >= WormPrice - 5 && poor, budget == WormPrice);
            }
            if (!poor) {
                Visit(Boundary::WormLimit, worms == WormLimit - WormsBought + 1,
                      worms == WormLimit - WormsBought);
            }
            message = game::BuyWorms(s_);
            if (poor && full) {
                // Both refusals apply; either message is right.
                if (message != NoMoneyForWorms && message != TooManyWorms) {
                    broken = expect(message, NoMoneyForWorms);
                }
            } else {
                broken = expect(message, poor ? NoMoneyForWorms : full ? TooManyWorms : "ok");
            }
            if (!message) {
                ++wormPurchases_;
            }
            break;
        }
        case OpKind::SellFish: {
            // A sale needs a fish both on the display and in the net, so the edge is counted when
            // the two agree. After a catch without a refresh the display may still read 0 with one
            // fish held: the sale is refused and noted as "display behind the count".
            if (fishShown == fish) {
                Visit(Boundary::SaleFish, fish == 0, fish == 1);
            }
            const bool onDisplay = fishShown >= 1;
            const bool inNet = fish >= 1;
            trade(game::SellFish, onDisplay && inNet, NoFishToSell, fishSold_);
            if (onDisplay != inNet) {
                note(onDisplay ? "display ahead of the count" : "display behind the count");
            }
            break;
        }
        case OpKind::BuySalt:
            Visit(Boundary::SaltMoney, budget >= SaltPrice - 5 && budget < SaltPrice,
                  budget == SaltPrice);
            trade(game::BuySalt, budget >= SaltPrice, NoMoneyForSalt, saltPurchases_);
            break;
        case OpKind::SellVobla:
            Visit(Boundary::SaleVobla, vobla == 0, vobla == 1);
            trade(game::SellVobla, vobla >= 1, NoVoblaToSell, voblaSold_);
            break;
        case OpKind::StartDrying:
            // The salt edge is visited while there is fish and no drying under way, and the fish
            // edge below while there is salt. Then the one thing measured decides the outcome.
            if (!drying && fish >= 1) {
                Visit(Boundary::DryingSalt, saltTenths == 0, saltTenths == 1);
            }
            if (!drying && saltTenths >= 1) {
                Visit(Boundary::DryingFish, fish == 0, fish == 1);
            }
            message = game::StartDrying(s_);
            // A drying under way outranks the shortages: with no salt and no fish the expected
            // answer is still AlreadyDrying.
            broken = expect(message, drying                         ? AlreadyDrying
                                     : saltTenths >= 1 && fish >= 1 ? "ok"
                                                                    : NoSaltOrFish);
            if (!message) {
                ++dryingsStarted_;
                // The tick count starts over with each drying, so the countdown that
                // CheckInvariants expects right after the start is 10 - 0 = 10.
                dryingTicks_ = 0;
                if (saltTenths == 1) {
                    note("the last tenth of salt");
                }
            }
            break;
        case OpKind::DryingTick:
            message = game::DryingTick(s_);
            broken = expect(message, "ok");
            // Nine ticks leave a countdown of 10 - 9 = 1. The tenth raises dryingsDone_, which in
            // Reckon adds one vobla and ends the drying at once, and the expected countdown
            // becomes "0".
            ++dryingTicks_;
            if (dryingTicks_ == DryingSeconds) {
                ++dryingsDone_;
                note("delivered");
            } else {
                note("counted down");
            }
            break;
        case OpKind::TypeText:
            // What the window does when the player types: the box text becomes the field.
            s_.CheatBoxText = op.text;
            typed_ = op.text;
            note("typed");
            break;
        case OpKind::CheckCheatCode: {
            // Read from the copy, because a check that pays replaces the text in the box.
            const bool code = before.CheatBoxText == game::CheatCode;
            message = game::CheckCheatCode(s_);
            broken = expect(message, "ok");
            if (code) {
                ++cheats_;
                typed_ = BoxAfterCheat;
                note("paid");
            } else {
                note("no code");
                unchanged("a box without the code");
            }
            break;
        }
        case OpKind::RefreshCounters:
            message = game::RefreshCounters(s_);
            broken = expect(message, "ok");
            // These copies stand until the next refresh, however the real counts move. That is how
            // the model knows what the display must read between refreshes, and whether a sale
            // will find a fish on it.
            fishAtRefresh_ = fish;
            wormsAtRefresh_ = worms;
            break;
    }
    if (op.kind != OpKind::TypeText) {
        Count(op.kind, message);
    }
    if (broken) {
        return broken;
    }
    const std::uint32_t changed = ChangedFields(before, s_);
    // The window skips the ticks these say are not due, so "not due" must mean "no change".
    if (op.kind == OpKind::CheckCheatCode || op.kind == OpKind::RefreshCounters) {
        // Whether the tick was due is asked of the record before it, and both directions fail: due
        // without a change, and a change without being due. A wrong "not due" would make the
        // window skip a tick that mattered.
        const bool due = op.kind == OpKind::CheckCheatCode ? game::CheatCodeEntered(before)
                                                           : game::CountersBehind(before);
        if (due != (changed != 0)) {
            return std::string(KindName(op.kind)) +
                   (due ? " was due but changed nothing"
                        : " was not due but changed " + FieldList(changed));
        }
    }
    // Running out of worms ends the trip; every other message is a refusal.
    if (message && op.kind != OpKind::FishingTick && changed != 0) {
        return "refused but changed " + FieldList(changed);
    }
    // Clearing the permitted bits leaves the forbidden ones. If BuyWorms changed Budget, Worms and
    // Salt, the mask would drop the first two and the report would name Salt alone.
    if (changed & ~MayChange(op.kind)) {
        return "changed " + FieldList(changed & ~MayChange(op.kind)) + ", which it must not touch";
    }
    return std::nullopt;
}

// Both flags may be false, when the operation was far from the edge; then neither side gains a
// visit. Describe prints column 0 as the refused side and column 1 as the passing one, so the
// values of Side must keep that order.
void Walker::Visit(Boundary boundary, bool refused, bool passes) {
    auto& sides = visits_[static_cast<std::size_t>(boundary)];
    sides[static_cast<std::size_t>(Side::Refused)] += refused ? 1 : 0;
    sides[static_cast<std::size_t>(Side::Passes)] += passes ? 1 : 0;
}

// Derives the holdings from the event counters alone and never from the record. From a budget of
// 0, one cheat, one purchase of worms and one of salt leave 1000 - 10 - 30 = 960 $, 60 worms less
// those used, and 10 tenths of salt; starting a drying then takes one fish and one tenth.
Walker::Holdings Walker::Reckon() const {
    return {
        .fish = caught_ - fishSold_ - dryingsStarted_,
        .worms = StartWorms + WormsBought * wormPurchases_ - wormsUsed_,
        .budget = startBudget_ + FishPrice * fishSold_ + VoblaPrice * voblaSold_ +
                  CheatPay * cheats_ - WormPrice * wormPurchases_ - SaltPrice * saltPurchases_,
        .saltTenths = 10 * saltPurchases_ - dryingsStarted_,
        .vobla = dryingsDone_ - voblaSold_,
        .drying = dryingsStarted_ > dryingsDone_,
        .fishShown = fishAtRefresh_,
    };
}

// Goes from the shape of the values (ranges, readable numbers) to their agreement with the
// ledgers, then to the flags, pictures and texts. It returns the first mismatch, so one broken
// field may hide others behind it.
std::optional<std::string> Walker::CheckInvariants() const {
    const std::string& sep = s_.DecimalSeparator;
    const auto [fish, worms, budget, saltTenths, vobla, drying, fishShown] = Reckon();

    auto mismatch = [](std::string_view what, std::string_view got, std::string_view want) {
        return std::string(what) + " reads " + Quoted(got) + ", the ledger says " + Quoted(want);
    };

    if (s_.Fish < 0) {
        return "Fish is " + std::to_string(s_.Fish);
    }
    if (s_.Worms < 0 || s_.Worms > WormLimit) {
        return "Worms is " + std::to_string(s_.Worms);
    }
    // The order matters beyond the loop: values[0] is later compared with the budget ledger, so
    // Budget has to stay first.
    const std::pair<const char*, const std::string*> texts[] = {
        {"Budget", &s_.Budget},       {"Salt", &s_.Salt},
        {"Vobla", &s_.Vobla},         {"DryCountdown", &s_.DryCountdown},
        {"FishShown", &s_.FishShown}, {"WormsShown", &s_.WormsShown},
    };
    double values[std::size(texts)];
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const auto& [name, text] = texts[i];
        // Reading a text as a number and writing it back must give the very same text. This
        // catches a value stored in a form that the game's own formatter would not produce, even
        // if the number itself is right.
        values[i] = game::ToNumber(*text, sep);
        const std::string again = game::ToText(values[i], sep);
        if (again != *text) {
            return std::string(name) + " " + Quoted(*text) + " reads back as " + Quoted(again);
        }
        // Budget, salt and vobla come first in the table.
        if (i < 3 && values[i] < 0) {
            return std::string(name) + " is negative: " + Quoted(*text);
        }
    }
    // caught = sold + dried + held
    if (s_.Fish != fish) {
        return "Fish is " + std::to_string(s_.Fish) + " but " + std::to_string(caught_) +
               " caught, " + std::to_string(fishSold_) + " sold and " +
               std::to_string(dryingsStarted_) + " dried leave " + std::to_string(fish);
    }
    if (values[0] != static_cast<double>(budget) || s_.Budget != IntegerText(budget)) {
        return mismatch("Budget", s_.Budget, IntegerText(budget));
    }
    if (s_.Worms != worms) {
        return mismatch("Worms", std::to_string(s_.Worms), IntegerText(worms));
    }
    if (saltTenths < 0 || s_.Salt != TenthsText(saltTenths, sep)) {
        return mismatch("Salt", s_.Salt, TenthsText(saltTenths, sep));
    }
    if (s_.Vobla != IntegerText(vobla)) {
        return mismatch("Vobla", s_.Vobla, IntegerText(vobla));
    }
    if (s_.DryingOn != drying) {
        return std::string("DryingOn is ") + (s_.DryingOn ? "set" : "clear") + " after " +
               std::to_string(dryingsStarted_) + " dryings started and " +
               std::to_string(dryingsDone_) + " done";
    }
    const std::string countdown = drying ? IntegerText(DryingSeconds - dryingTicks_) : "0";
    if (s_.DryCountdown != countdown) {
        return mismatch("DryCountdown", s_.DryCountdown, countdown);
    }
    if (s_.FishShown != IntegerText(fishShown)) {
        return mismatch("FishShown", s_.FishShown, IntegerText(fishShown));
    }
    if (s_.WormsShown != IntegerText(wormsAtRefresh_)) {
        return mismatch("WormsShown", s_.WormsShown, IntegerText(wormsAtRefresh_));
    }
    // Of the eight combinations of the three flags these are the legal ones. In the order of the
    // report (timer, go, leave) they read 010 ashore, 101 fishing and 001 out of worms; 110, for
    // instance, would let the player start a trip that is already running.
    const bool ashore = !s_.FishingOn && s_.GoFishingEnabled && !s_.LeaveFishingEnabled;
    const bool fishing = s_.FishingOn && !s_.GoFishingEnabled && s_.LeaveFishingEnabled;
    const bool outOfWorms = !s_.FishingOn && !s_.GoFishingEnabled && s_.LeaveFishingEnabled;
    if (!ashore && !fishing && !outOfWorms) {
        return std::string("fishing flags are on ") + (s_.FishingOn ? "1" : "0") +
               (s_.GoFishingEnabled ? "1" : "0") + (s_.LeaveFishingEnabled ? "1" : "0");
    }
    const auto shown = std::count(s_.PictureShown.begin(), s_.PictureShown.end(), true);
    const auto catchable =
        std::count(s_.PictureShown.begin(), s_.PictureShown.begin() + game::CatchableCount, true);
    // No two pictures may be up at once, and none after the worms ran out. Ashore just the
    // catchable ones must be gone, since leaving keeps the others as they were.
    if (shown > 1 || (outOfWorms && shown != 0) || (ashore && catchable != 0)) {
        return std::to_string(shown) + " pictures shown, " + std::to_string(catchable) +
               " of them catchable, while " +
               (fishing  ? "fishing"
                : ashore ? "ashore"
                         : "out of worms");
    }
    static const std::string cheaterCaption = CheaterCaptionText();
    // One paid cheat changes the expected caption for the rest of the walk; further ones leave it
    // the same.
    const std::string_view caption =
        cheats_ > 0 ? std::string_view(cheaterCaption) : game::DesignCaption;
    if (s_.WindowCaption != caption) {
        return mismatch("WindowCaption", s_.WindowCaption, caption);
    }
    if (s_.CheatBoxText != typed_) {
        return mismatch("CheatBoxText", s_.CheatBoxText, typed_);
    }
    // The caller's own check comes last, so it is given a record that already agrees with the
    // ledgers. It may be empty.
    if (extra_) {
        return extra_(s_);
    }
    return std::nullopt;
}

// Plays the operations on a new walker and stops at the first failure, returning its index from 0.
// The record is checked after a step, not before the first, so an empty sequence returns nothing.
std::optional<Failure> Replay(const Setup& setup, const std::vector<Op>& ops,
                              const ExtraCheck& extra, Coverage* coverage) {
    Walker walker(setup, coverage, extra);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (auto broken = walker.Step(ops[i])) {
            return Failure{i, *broken};
        }
    }
    return std::nullopt;
}

// The entries must follow the order of Boundary, because the visits are matched to them by
// position. The first text names the refused side and the second the passing one.
const std::array<BoundaryName, BoundaryCount> BoundaryNames{{
    {"WormMoney", "5 $", "10 $"},
    {"SaltMoney", "25 $", "30 $"},
    {"WormLimit", "32758 worms", "32757 worms"},
    {"DryingSalt", "no salt", "0.1 kg"},
    {"DryingFish", "no fish", "one fish"},
    {"SaleFish", "no fish", "one fish"},
    {"SaleVobla", "no vobla", "one vobla"},
}};

std::string Describe(const BoundaryVisits& visits) {
    std::string out;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const BoundaryName& name = BoundaryNames[i];
        std::string line = "  " + std::string(name.name) + ":";
        // Pads the names to one column: "  WormMoney:" has 12 characters and gains two spaces. The
        // maximum keeps resize from cutting a name that is longer than the column.
        line.resize(std::max<std::size_t>(line.size(), 14), ' ');
        out += line + std::string(name.refused) + " x" + std::to_string(visits[i][0]) + ", " +
               std::string(name.passes) + " x" + std::to_string(visits[i][1]) + "\n";
    }
    return out;
}

namespace {

Op Make(OpKind kind) {
    Op op;
    op.kind = kind;
    return op;
}

// Toward money from the cheat code: the code typed into the box, then the watch that pays.
Op TowardCheat(const Walker& w) {
    // Like the other steps toward a goal, this keeps no plan: it looks at the walker's present
    // state and returns one operation. The caller plays it and asks again, so the first call types
    // the code and the next one finds it in the box and has it paid.
    if (w.State().CheatBoxText == game::CheatCode) {
        return Make(OpKind::CheckCheatCode);
    }
    Op op = Make(OpKind::TypeText);
    op.text = std::string(game::CheatCode);
    return op;
}

// Toward one more fish in hand.
Op TowardCatch(const Walker& w) {
    const GameState& s = w.State();
    for (int i = 0; i < game::CatchableCount; ++i) {
        // A visible fish is taken before the next tick, which would draw another picture over it.
        if (s.PictureShown[static_cast<std::size_t>(i)]) {
            return Make(OpKind::CatchShown);
        }
    }
    if (s.FishingOn) {
        return Make(OpKind::FishingTick);  // on the last worm this ends the trip instead
    }
    if (!s.GoFishingEnabled) {
        return Make(OpKind::LeaveFishing);  // the worms ran out
    }
    const Walker::Holdings h = w.Ledger();
    // Without worms a trip would end at its first tick, so ten are bought first; with less than 10
    // $ the cheat pays for them.
    if (h.worms == 0) {
        return h.budget >= WormPrice ? Make(OpKind::BuyWorms) : TowardCheat(w);
    }
    return Make(OpKind::GoFishing);
}

// Toward one worm fewer: a tick of a trip.
Op TowardFewerWorms(const Walker& w) {
    const GameState& s = w.State();
    // If the timer is off and the go button disabled, the last trip ended for want of worms and
    // has to be left before another can start.
    return s.FishingOn          ? Make(OpKind::FishingTick)
           : s.GoFishingEnabled ? Make(OpKind::GoFishing)
                                : Make(OpKind::LeaveFishing);
}

// Toward the sale of a fish, which needs the display to show one too.
Op TowardFishSale(const Walker& w) {
    const Walker::Holdings h = w.Ledger();
    if (h.fish < 1) {
        return TowardCatch(w);
    }
    return h.fishShown >= 1 ? Make(OpKind::SellFish) : Make(OpKind::RefreshCounters);
}

Op TowardSaltPurchase(const Walker& w) {
    return w.Ledger().budget >= SaltPrice ? Make(OpKind::BuySalt) : TowardCheat(w);
}

// Toward a budget of exactly `target`, spending on worms while they fit, else on salt (which
// would pile up for the dryings to use); nothing once there. The caller checks that the
// difference is a multiple of 5 $.
std::optional<Op> TowardBudget(const Walker& w, std::int64_t target) {
    // For example, 1015 $ too much is first brought to 1020 by the sale of a fish, then spent on
    // 102 purchases of worms. If ten more worms would not fit, 1010 $ leaves 20 over whole
    // kilograms, so two sales raise it to 1020, which is 34 purchases of salt.
    const Walker::Holdings h = w.Ledger();
    const std::int64_t over = h.budget - target;
    if (over == 0) {
        return std::nullopt;
    }
    if (over < 0) {
        return TowardCheat(w);
    }
    if (over % WormPrice != 0) {
        return TowardFishSale(w);  // 5 $ more makes it whole tens
    }
    if (h.worms + WormsBought <= WormLimit) {
        return Make(OpKind::BuyWorms);
    }
    if (over % SaltPrice == 0) {
        return Make(OpKind::BuySalt);
    }
    return TowardFishSale(w);  // up to four sales make it whole kilograms of salt
}

}  // namespace

// Returns the next operation on the way to one side of a limit. Once the state is exactly at the
// edge, that operation is the visit itself. Nothing is returned where the budget can't be brought
// to the target.
std::optional<Op> TowardBoundary(const Walker& w, Boundary boundary, Side side) {
    const Walker::Holdings h = w.Ledger();
    // The one unit on the passing side, none on the refused one.
    const std::int64_t one = side == Side::Passes ? 1 : 0;
    switch (boundary) {
        case Boundary::WormMoney:
        case Boundary::SaltMoney: {
            const bool worms = boundary == Boundary::WormMoney;
            const std::int64_t price = worms ? WormPrice : SaltPrice;
            const std::int64_t target = side == Side::Passes ? price : price - 5;
            // The prices and payments are all multiples of 5 $, so the remainder of a budget by 5
            // never changes: from 1003 $ a target of 5 $ can't be met. MaxSpend bounds how much
            // would have to be spent to get there.
            if ((h.budget - target) % 5 != 0 || h.budget - target > MaxSpend) {
                return std::nullopt;
            }
            if (auto step = TowardBudget(w, target)) {
                return step;
            }
            // With no room for ten worms the limit, not the money, would refuse.
            if (worms && h.worms + WormsBought > WormLimit) {
                return TowardFewerWorms(w);
            }
            return Make(worms ? OpKind::BuyWorms : OpKind::BuySalt);
        }
        case Boundary::WormLimit: {
            const std::int64_t target = WormLimit - WormsBought + 1 - one;
            if (h.worms < target) {
                // The money for every purchase first, so that they make one run.
                const std::int64_t purchases = (target - h.worms + WormsBought - 1) / WormsBought;
                if (h.budget < WormPrice * (purchases + 1)) {
                    return TowardCheat(w);
                }
                return Make(OpKind::BuyWorms);
            }
            if (h.worms > target) {
                return TowardFewerWorms(w);
            }
            return h.budget >= WormPrice ? Make(OpKind::BuyWorms) : TowardCheat(w);
        }
        case Boundary::DryingSalt:
            // A drying under way is finished first, or the start would be refused for that reason.
            // On the refused side `one` is 0, so no salt is bought and the dryings use up what is
            // left. With 3 tenths and the passing side wanted, two dryings go by and the third
            // start is the visit.
            if (h.drying) {
                return Make(OpKind::DryingTick);
            }
            if (h.saltTenths < one) {
                return TowardSaltPurchase(w);
            }
            if (h.fish < 1) {
                return TowardCatch(w);
            }
            return Make(OpKind::StartDrying);  // uses up a tenth, or, at the edge, visits it
        case Boundary::DryingFish:
            if (h.drying) {
                return Make(OpKind::DryingTick);
            }
            if (h.saltTenths < 1) {
                return TowardSaltPurchase(w);
            }
            // Spare fish are sold rather than dried, which keeps the salt that the visit needs.
            if (h.fish != one) {
                return h.fish < one ? TowardCatch(w) : TowardFishSale(w);
            }
            return Make(OpKind::StartDrying);
        case Boundary::SaleFish:
            if (h.fish != one) {
                return h.fish < one ? TowardCatch(w) : TowardFishSale(w);
            }
            // Play counts this visit just when the display agrees with the count, so the counters
            // are refreshed before the sale, also when both should read none.
            return h.fishShown != h.fish ? Make(OpKind::RefreshCounters) : Make(OpKind::SellFish);
        case Boundary::SaleVobla:
            // On the refused side `one` is 0, so this sells at once: first the stock, then the
            // sale that is refused. On the passing side with nothing in stock, the steps below dry
            // one first.
            if (h.vobla >= one) {
                return Make(OpKind::SellVobla);  // sells the ones over, or visits the edge
            }
            if (h.drying) {
                return Make(OpKind::DryingTick);
            }
            if (h.saltTenths < 1) {
                return TowardSaltPurchase(w);
            }
            return h.fish < 1 ? TowardCatch(w) : Make(OpKind::StartDrying);
    }
    return std::nullopt;
}

// Shortens a failing sequence by proposing smaller ones and replaying them, the cheap large cuts
// first and single operations and runs later. A candidate is kept if any of its steps fails, not
// necessarily with the same message, so the report of the result should come from replaying it.
Reduction Shrink(const Setup& setup, std::vector<Op> ops, const ExtraCheck& extra,
                 std::chrono::steady_clock::time_point deadline, std::int64_t stepBudget) {
    Reduction out;
    std::int64_t steps = 0;
    auto outOfTime = [&] {
        // Asked between trials, so a replay that has begun runs to its end and may go past either
        // limit. The steps that move a base walker forward count as well as those of the trials.
        return steps >= stepBudget || std::chrono::steady_clock::now() >= deadline;
    };
    // Plays seq[from, to) on `walker`; returns the index of the operation that broke, if any.
    auto play = [&](Walker& walker, const std::vector<Op>& seq, std::size_t from,
                    std::size_t to) -> std::optional<std::size_t> {
        for (std::size_t i = from; i < to; ++i) {
            ++steps;
            if (walker.Step(seq[i])) {
                return i;
            }
        }
        return std::nullopt;
    };
    // Never played itself, just copied. It has no coverage, so the replays don't disturb the
    // counts of the real walk.
    const Walker fresh(setup, nullptr, extra);
    // Whether `candidate` still fails, played on from `base`, which has played its first `from`
    // operations already; a failing one is cut after its failing operation.
    auto fails = [&](std::vector<Op>& candidate, const Walker& base, std::size_t from) {
        ++out.replays;
        // A copy carries the record, the ledgers and the state of the generator, so the trial goes
        // on exactly from where `base` stands, and `base` remains usable for the next trial.
        Walker trial = base;
        if (const auto at = play(trial, candidate, from, candidate.size())) {
            // After a successful cut the last operation is the failing one. The later stages
            // depend on that when they spare the last position.
            candidate.resize(*at + 1);
            return true;
        }
        return false;
    };
    // The walk reports its first failing step, so the shortest failing prefix costs one replay.
    if (!fails(ops, fresh, 0)) {
        // A sequence that doesn't fail is handed back whole, since no cut could be judged.
        out.ops = std::move(ops);
        return out;
    }

    // Most of a walk changes nothing (refusals, clicks beside the fish, ticks not due); the
    // states it passes through stay the same without them.
    {
        Walker walker = fresh;
        std::vector<Op> candidate;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const GameState before = walker.State();
            (void)play(walker, ops, i, i + 1);
            // The last operation is kept whether or not it changes the record, because it is the
            // one that fails. The selection is just a proposal: the replay below decides, as the
            // comparison sees the record but not the ledgers or the generator.
            if (i + 1 == ops.size() || ChangedFields(before, walker.State()) != 0) {
                candidate.push_back(ops[i]);
            }
        }
        if (candidate.size() < ops.size() && !outOfTime() && fails(candidate, fresh, 0)) {
            ops = std::move(candidate);
        }
    }
    // Whole kinds of operation at once; the failing one stays.
    for (int kind = 0; kind < OpKindCount && !outOfTime(); ++kind) {
        std::vector<Op> candidate;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (i + 1 == ops.size() || ops[i].kind != static_cast<OpKind>(kind)) {
                candidate.push_back(ops[i]);
            }
        }
        if (candidate.size() < ops.size() && fails(candidate, fresh, 0)) {
            ops = std::move(candidate);
        }
    }
    // A failure usually needs only the end of the walk: a long head that can go, by bisection
    // (not necessarily the longest, since failing is not monotone in the head).
    {
        // The answer lies between the two bounds: a head of `kept` can go, and one of `lost` is
        // taken not to. With 100 operations the first trial drops 50; if that still fails the next
        // drops 75, otherwise 25. Indices refer to `ops`, which is replaced at the end by the
        // shortest tail that failed.
        std::size_t kept = 0;  // dropping the first `kept` operations still fails
        std::size_t lost = ops.size();
        std::vector<Op> best;
        while (lost - kept > 1 && !outOfTime()) {
            const std::size_t mid = kept + (lost - kept) / 2;
            std::vector<Op> candidate(ops.begin() + static_cast<std::ptrdiff_t>(mid), ops.end());
            if (fails(candidate, fresh, 0)) {
                kept = mid;
                best = std::move(candidate);
            } else {
                lost = mid;
            }
        }
        if (kept > 0) {
            ops = std::move(best);
        }
    }
    // Then chunks of halving size down to single operations, until none can go; each trial
    // replays only what follows the head it keeps. Returns false when stopped first.
    auto removeChunks = [&] {
        // From 40 operations the chunks are 20, 10, 5, 2 and then 1. The size stays at 1 until a
        // whole pass removes nothing, which proves that no single operation can go.
        std::size_t chunk = std::max<std::size_t>(ops.size() / 2, 1);
        while (true) {
            bool removed = false;
            Walker base = fresh;  // has played ops[0, start)
            for (std::size_t start = 0; start < ops.size();) {
                if (outOfTime()) {
                    return false;
                }
                const std::size_t end = std::min(ops.size(), start + chunk);
                std::vector<Op> candidate(ops.begin(),
                                          ops.begin() + static_cast<std::ptrdiff_t>(start));
                candidate.insert(candidate.end(), ops.begin() + static_cast<std::ptrdiff_t>(end),
                                 ops.end());
                if (!candidate.empty() && fails(candidate, base, start)) {
                    // Neither `start` nor `base` moves here: the operations after the removed
                    // chunk have slid down to `start`, and the head already played is the same.
                    ops = std::move(candidate);
                    removed = true;
                } else {
                    (void)play(base, ops, start, end);
                    start = end;
                }
            }
            if (chunk == 1 && !removed) {
                return true;
            }
            chunk = std::max<std::size_t>(chunk / 2, 1);
        }
    };
    // Operations that can only go together stay in a sequence where every single one is needed:
    // a cheat and the purchases it paid for, or the fishing ticks after a catchable fish came
    // up, each of which changes every later draw. A run of them can still go: of `positions`
    // (ascending, never the failing operation), the ones from i to j, for each i the longest
    // run first, or only the whole rest from i. Returns whether a run went.
    auto removeRun = [&](const std::vector<std::size_t>& positions, std::size_t shortest,
                         bool restOnly) {
        // All the candidates for one i share the head before positions[i], so `base` plays it once
        // and each trial begins there.
        Walker base = fresh;  // has played ops[0, positions[i])
        std::size_t played = 0;
        for (std::size_t i = 0; i + shortest <= positions.size(); ++i) {
            (void)play(base, ops, played, positions[i]);
            played = positions[i];
            // j is one past the last position in the run. With positions 3, 7, 9 and a shortest
            // run of 2, the trials drop {3, 7, 9}, then {3, 7}, then {7, 9}.
            for (std::size_t j = positions.size(); j >= i + shortest; --j) {
                if (outOfTime()) {
                    return false;
                }
                std::vector<Op> candidate;
                candidate.reserve(ops.size());
                // Both lists ascend, so one pass is enough: `next` waits at the next position to
                // drop and moves on when k reaches it.
                for (std::size_t k = 0, next = i; k < ops.size(); ++k) {
                    if (next < j && positions[next] == k) {
                        ++next;
                    } else {
                        candidate.push_back(ops[k]);
                    }
                }
                if (fails(candidate, base, positions[i])) {
                    ops = std::move(candidate);
                    return true;
                }
                if (restOnly) {
                    break;
                }
            }
        }
        return false;
    };
    // Where the operations of `kind` are, or all of them for none; the failing one left out.
    auto positionsOf = [&](std::optional<OpKind> kind) {
        std::vector<std::size_t> positions;
        // Written as k + 1 so that an empty sequence can't wrap around below zero.
        for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
            if (!kind || ops[k].kind == *kind) {
                positions.push_back(k);
            }
        }
        return positions;
    };
    auto removeMore = [&] {
        // Returns after the first run that goes, because the positions found before no longer fit
        // the shortened sequence. The cheapest searches come first: the rest of one kind, then the
        // inner runs of one kind, then runs across all kinds.
        for (int kind = 0; kind < OpKindCount; ++kind) {
            if (removeRun(positionsOf(static_cast<OpKind>(kind)), 1, true)) {
                return true;
            }
        }
        for (int kind = 0; kind < OpKindCount; ++kind) {
            if (removeRun(positionsOf(static_cast<OpKind>(kind)), 2, false)) {
                return true;
            }
        }
        return removeRun(positionsOf(std::nullopt), 2, false);
    };
    while (removeChunks()) {
        // Minimal means that no single operation can be left out. If the time runs out while runs
        // are being tried, that still holds. Once a run has gone it may not, so the mark is taken
        // back until another full pass of removeChunks has confirmed it.
        out.minimal = true;
        if (!removeMore()) {
            break;
        }
        out.minimal = false;
    }
    out.ops = std::move(ops);
    return out;
}

}  // namespace walk
