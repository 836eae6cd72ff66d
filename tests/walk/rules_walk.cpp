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
constexpr int WormLimit = 32767;
constexpr int DryingSeconds = 10;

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
    FRewrites = 1u << 16,
    FSeparator = 1u << 17,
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
template <typename Number>
requires std::is_arithmetic_v<Number> std::string ValueText(Number n) {
    return std::to_string(static_cast<long long>(n));
}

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
    FieldOf<&GameState::CheatBoxRewrites>("CheatBoxRewrites"),
    FieldOf<&GameState::DecimalSeparator>("DecimalSeparator"),
}};
static_assert(FSeparator == 1u << (RecordFieldCount - 1), "a field of the record has no bit");

namespace {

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
    switch (kind) {
        case OpKind::GoFishing:
            return FFishingOn | FGoEnabled | FLeaveEnabled;
        case OpKind::LeaveFishing:
            return FFishingOn | FGoEnabled | FLeaveEnabled | FPictures;
        case OpKind::FishingTick:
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
            return FDryingOn | FDryCountdown | FSalt | FFish;
        case OpKind::DryingTick:
            return FDryCountdown | FVobla | FDryingOn;
        case OpKind::TypeText:
            return FBox;
        case OpKind::CheckCheatCode:
            return FBudget | FBox | FCaption | FRewrites;
        case OpKind::RefreshCounters:
            return FFishShown | FWormsShown;
    }
    return 0;
}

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
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out += separator;
        out += static_cast<char>('0' + tenths % 10);
    }
    return out;
}

// Shows bytes outside printable ASCII as \xNN, so texts with odd bytes read clearly.
std::string Quoted(std::string_view text) {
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

std::string MessageText(const Message& m) {
    return m ? std::string(*m) : std::string("ok");
}

}  // namespace

std::string Describe(const Op& op) {
    std::string out = KindName(op.kind);
    if (op.kind == OpKind::Catch || op.kind == OpKind::CatchShown) {
        out += "(" + std::to_string(op.picture) + ")";
    } else if (op.kind == OpKind::TypeText) {
        out += "(" + Quoted(op.text) + ")";
    }
    return out;
}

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

Walker::Walker(const Setup& setup, Coverage* coverage, ExtraCheck extra)
    : random_(setup.drawSeed),
      coverage_(coverage),
      extra_(std::move(extra)),
      startBudget_(setup.budget) {
    s_.DecimalSeparator = setup.separator;
    s_.Budget = IntegerText(startBudget_);
    game::StartGame(s_);
}

void Walker::Count(OpKind kind, const Message& message) {
    if (coverage_ != nullptr) {
        ++(*coverage_)[std::string(KindName(kind)) + ": " + MessageText(message)];
    }
}

std::optional<std::string> Walker::Step(const Op& op) {
    if (auto broken = Play(op)) {
        return Describe(op) + ": " + *broken;
    }
    if (auto broken = CheckInvariants()) {
        return "after " + Describe(op) + ": " + *broken;
    }
    return std::nullopt;
}

std::optional<std::string> Walker::Play(const Op& op) {
    // The window delivers these only while their button is enabled or their timer runs.
    const bool delivered = op.kind == OpKind::GoFishing      ? s_.GoFishingEnabled
                           : op.kind == OpKind::LeaveFishing ? s_.LeaveFishingEnabled
                           : op.kind == OpKind::FishingTick  ? s_.FishingOn
                           : op.kind == OpKind::DryingTick   ? s_.DryingOn
                                                             : true;
    if (!delivered) {
        if (coverage_ != nullptr) {
            ++(*coverage_)[std::string(KindName(op.kind)) + ": not delivered"];
        }
        return std::nullopt;
    }
    const GameState before = s_;
    const auto [fish, worms, budget, saltTenths, vobla, drying] = Reckon();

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
            note(before.FishingOn ? "from a trip" : "after the worms ran out");
            message = game::LeaveFishing(s_);
            broken = expect(message, "ok");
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
            if (worms > 0) {
                broken = expect(message, "ok");
                if (!message) {
                    ++wormsUsed_;
                }
                if (!broken && (s_.Draw < 1 || s_.Draw > game::PictureCount)) {
                    broken = "drew " + std::to_string(s_.Draw);
                }
                if (!broken) {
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
            if (op.kind == OpKind::CatchShown) {
                for (int i = 0; i < game::CatchableCount; ++i) {
                    if (before.PictureShown[i]) {
                        k = i + 1;
                    }
                }
            }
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
            message = game::BuyWorms(s_);
            const bool poor = budget < 10;
            const bool full = worms + 10 > WormLimit;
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
            const bool onDisplay = fishAtRefresh_ >= 1;
            const bool inNet = fish >= 1;
            trade(game::SellFish, onDisplay && inNet, NoFishToSell, fishSold_);
            if (onDisplay != inNet) {
                note(onDisplay ? "display ahead of the count" : "display behind the count");
            }
            break;
        }
        case OpKind::BuySalt:
            trade(game::BuySalt, budget >= 30, NoMoneyForSalt, saltPurchases_);
            break;
        case OpKind::SellVobla:
            trade(game::SellVobla, vobla >= 1, NoVoblaToSell, voblaSold_);
            break;
        case OpKind::StartDrying:
            message = game::StartDrying(s_);
            broken = expect(message, drying                         ? AlreadyDrying
                                     : saltTenths >= 1 && fish >= 1 ? "ok"
                                                                    : NoSaltOrFish);
            if (!message) {
                ++dryingsStarted_;
                dryingTicks_ = 0;
                if (saltTenths == 1) {
                    note("the last tenth of salt");
                }
            }
            break;
        case OpKind::DryingTick:
            message = game::DryingTick(s_);
            broken = expect(message, "ok");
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
    if (changed & ~MayChange(op.kind)) {
        return "changed " + FieldList(changed & ~MayChange(op.kind)) + ", which it must not touch";
    }
    return std::nullopt;
}

Walker::Holdings Walker::Reckon() const {
    return {
        .fish = caught_ - fishSold_ - dryingsStarted_,
        .worms = 50 + 10 * wormPurchases_ - wormsUsed_,
        .budget = startBudget_ + 5 * fishSold_ + 15 * voblaSold_ + 1000 * cheats_ -
                  10 * wormPurchases_ - 30 * saltPurchases_,
        .saltTenths = 10 * saltPurchases_ - dryingsStarted_,
        .vobla = dryingsDone_ - voblaSold_,
        .drying = dryingsStarted_ > dryingsDone_,
    };
}

std::optional<std::string> Walker::CheckInvariants() const {
    const std::string& sep = s_.DecimalSeparator;
    const auto [fish, worms, budget, saltTenths, vobla, drying] = Reckon();

    auto mismatch = [](std::string_view what, std::string_view got, std::string_view want) {
        return std::string(what) + " reads " + Quoted(got) + ", the ledger says " + Quoted(want);
    };

    if (s_.Fish < 0) {
        return "Fish is " + std::to_string(s_.Fish);
    }
    if (s_.Worms < 0 || s_.Worms > WormLimit) {
        return "Worms is " + std::to_string(s_.Worms);
    }
    const std::pair<const char*, const std::string*> texts[] = {
        {"Budget", &s_.Budget},       {"Salt", &s_.Salt},
        {"Vobla", &s_.Vobla},         {"DryCountdown", &s_.DryCountdown},
        {"FishShown", &s_.FishShown}, {"WormsShown", &s_.WormsShown},
    };
    double values[std::size(texts)];
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const auto& [name, text] = texts[i];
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
    if (s_.FishShown != IntegerText(fishAtRefresh_)) {
        return mismatch("FishShown", s_.FishShown, IntegerText(fishAtRefresh_));
    }
    if (s_.WormsShown != IntegerText(wormsAtRefresh_)) {
        return mismatch("WormsShown", s_.WormsShown, IntegerText(wormsAtRefresh_));
    }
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
    if (shown > 1 || (outOfWorms && shown != 0) || (ashore && catchable != 0)) {
        return std::to_string(shown) + " pictures shown, " + std::to_string(catchable) +
               " of them catchable, while " +
               (fishing  ? "fishing"
                : ashore ? "ashore"
                         : "out of worms");
    }
    static const std::string cheaterCaption = CheaterCaptionText();
    const std::string_view caption =
        cheats_ > 0 ? std::string_view(cheaterCaption) : game::DesignCaption;
    if (s_.WindowCaption != caption) {
        return mismatch("WindowCaption", s_.WindowCaption, caption);
    }
    if (s_.CheatBoxText != typed_) {
        return mismatch("CheatBoxText", s_.CheatBoxText, typed_);
    }
    if (s_.CheatBoxRewrites != static_cast<std::uint64_t>(cheats_)) {
        return "CheatBoxRewrites is " + std::to_string(s_.CheatBoxRewrites) + " after " +
               std::to_string(cheats_) + " cheats";
    }
    if (extra_) {
        return extra_(s_);
    }
    return std::nullopt;
}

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

std::vector<Op> Shrink(const Setup& setup, std::vector<Op> ops, const ExtraCheck& extra,
                       std::int64_t stepBudget) {
    // Replays a candidate; a failing one is cut to its failing prefix.
    auto fails = [&](std::vector<Op>& candidate) {
        stepBudget -= static_cast<std::int64_t>(candidate.size());
        const auto failure = Replay(setup, candidate, extra);
        if (failure) {
            candidate.resize(failure->step + 1);
        }
        return failure.has_value();
    };
    if (!fails(ops)) {
        return ops;
    }
    std::size_t chunk = std::max<std::size_t>(ops.size() / 2, 1);
    while (stepBudget > 0) {
        bool removed = false;
        for (std::size_t start = 0; start < ops.size() && stepBudget > 0;) {
            std::vector<Op> candidate;
            candidate.reserve(ops.size());
            candidate.insert(candidate.end(), ops.begin(),
                             ops.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(ops.size(), start + chunk);
            candidate.insert(candidate.end(), ops.begin() + static_cast<std::ptrdiff_t>(end),
                             ops.end());
            if (!candidate.empty() && fails(candidate)) {
                ops = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !removed) {
            break;
        }
        if (chunk > 1) {
            chunk /= 2;
        }
    }
    return ops;
}

}  // namespace walk
