// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random walks through the rules: operations as data, a bookkeeping model that checks every
// step against its own ledgers, set-up moves that steer a walk to each refusal's edge, and
// replay and shrinking of a failing walk.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "random.h"
#include "state.h"

namespace walk {

// What the player or a timer does; each kind is one game operation or one action of the window.
enum class OpKind : std::uint8_t {
    GoFishing,     // Command1, delivered only while it is enabled
    LeaveFishing,  // Command4, delivered only while it is enabled
    FishingTick,   // Timer1, delivered only while fishing
    CatchShown,    // a click on whichever catchable picture is up, else on `picture`
    Catch,         // a click on picture `picture`, shown or not, in range or not
    BuyWorms,
    SellFish,
    BuySalt,
    SellVobla,
    StartDrying,
    DryingTick,       // Timer3, delivered only while drying
    TypeText,         // the player replaces the cheat box contents with `text`
    CheckCheatCode,   // Timer4
    RefreshCounters,  // Timer2
};
inline constexpr int OpKindCount = 14;

struct Op {
    OpKind kind = OpKind::RefreshCounters;
    int picture = 0;
    std::string text;
};

// Readable form of one operation, for failure reports.
std::string Describe(const Op& op);
// Readable form of a sequence of operations, numbered from 1, one line per run of equal ones.
std::string Describe(const std::vector<Op>& ops);

// The decimal separators the walks run under: point, comma and the two-byte Arabic one.
inline constexpr std::string_view Separators[] = {".", ",", "\u066B"};

// How a walk starts: the user's separator, the seed of the fishing draws, and the money in
// hand (large sums show any digit the quantity texts drop).
struct Setup {
    std::string separator = ".";
    std::uint64_t drawSeed = game::Random::DefaultSeed;
    std::int64_t budget = 120;
};

// A field of the record by name, for reports of what differs between two records.
struct RecordField {
    std::string_view name;
    bool text;  // a text of the record, best quoted in a report; else a number or flags
    // Whether two records differ in this field.
    bool (*differs)(const game::GameState& a, const game::GameState& b);
    // The field as a report reads it: a text as it is, a number in decimal, the pictures one
    // digit each in draw order, 1 for shown.
    std::string (*value)(const game::GameState& s);
};
inline constexpr std::size_t RecordFieldCount = 17;
// Every field of the record.
extern const std::array<RecordField, RecordFieldCount> RecordFields;

// Counts of each operation by outcome ("BuyWorms: ok", "SellFish: Нечего продавать..."),
// gathered over walks to show which paths they reached.
using Coverage = std::map<std::string, std::int64_t>;

// An extra condition on the record checked after each step; returns a complaint or nothing.
using ExtraCheck = std::function<std::optional<std::string>(const game::GameState&)>;

// The edges where a rule turns from refusing to going through. Each has two sides: the nearest
// state that is refused and the one where the operation just goes through; a rule that checks
// the wrong number differs from the model on one of them. The budget moves in steps of 5 $, so
// 5 $ below a price is the nearest a game gets to it from below.
enum class Boundary : std::uint8_t {
    WormMoney,   // BuyWorms with 5 $ | 10 $, and room for ten more worms
    SaltMoney,   // BuySalt with 25 $ | 30 $
    WormLimit,   // BuyWorms with 32758 | 32757 worms, and the money for them
    DryingSalt,  // StartDrying with no salt | 0.1 kg, a fish in hand and nothing drying
    DryingFish,  // StartDrying with no fish | one, salt in hand and nothing drying
    SaleFish,    // SellFish with no fish | one, the display showing the count
    SaleVobla,   // SellVobla with no vobla | one
};
inline constexpr int BoundaryCount = 7;
enum class Side : std::uint8_t { Refused, Passes };

// How a report names a boundary and the state on each of its sides.
struct BoundaryName {
    std::string_view name;
    std::string_view refused;
    std::string_view passes;
};
extern const std::array<BoundaryName, BoundaryCount> BoundaryNames;

// How often a walk played each boundary's operation on each side of it: [boundary][side].
using BoundaryVisits = std::array<std::array<std::int64_t, 2>, BoundaryCount>;
// The visits one boundary a line: "  SaltMoney: 25 $ x3, 30 $ x5".
std::string Describe(const BoundaryVisits& visits);

// Plays operations on a fresh game and checks every step against ledgers kept from the outcomes.
class Walker {
  public:
    explicit Walker(const Setup& setup, Coverage* coverage = nullptr, ExtraCheck extra = {});

    // Plays one operation; returns a description of the first broken invariant, if any.
    std::optional<std::string> Step(const Op& op);

    const game::GameState& State() const { return s_; }
    // How often each picture was drawn so far, in draw order.
    const std::array<std::int64_t, game::PictureCount>& Draws() const { return draws_; }
    // How often each boundary was visited so far.
    const BoundaryVisits& Visits() const { return visits_; }

    // What the record should hold, reckoned from the ledgers alone.
    struct Holdings {
        std::int64_t fish;
        std::int64_t worms;
        std::int64_t budget;
        std::int64_t saltTenths;
        std::int64_t vobla;
        bool drying;
        std::int64_t fishShown;  // what the fish display reads
    };
    // The holdings now, by the model's own numbers, for steering a walk.
    Holdings Ledger() const { return Reckon(); }

  private:
    std::optional<std::string> Play(const Op& op);
    std::optional<std::string> CheckInvariants() const;
    Holdings Reckon() const;
    void Count(OpKind kind, const game::Message& message);
    // Counts a visit to `boundary` when `refused` or `passes` holds of the state before it.
    void Visit(Boundary boundary, bool refused, bool passes);

    game::GameState s_;
    game::Random random_;
    Coverage* coverage_;
    ExtraCheck extra_;

    // Ledgers, kept from outcomes alone.
    std::int64_t startBudget_ = 120;
    std::array<std::int64_t, game::PictureCount> draws_{};
    std::int64_t caught_ = 0;
    std::int64_t fishSold_ = 0;
    std::int64_t voblaSold_ = 0;
    std::int64_t cheats_ = 0;
    std::int64_t wormPurchases_ = 0;
    std::int64_t saltPurchases_ = 0;
    std::int64_t dryingsStarted_ = 0;
    std::int64_t dryingsDone_ = 0;
    std::int64_t wormsUsed_ = 0;
    std::int64_t dryingTicks_ = 0;      // ticks of the drying under way
    std::int64_t fishAtRefresh_ = 0;    // what the fish display should read
    std::int64_t wormsAtRefresh_ = 50;  // what the worm display should read
    std::string typed_ = "cheat form";  // what the box should hold
    BoundaryVisits visits_{};
};

// The next operation on the way from the walker's state to `side` of `boundary`: a set-up move
// made of the game's own operations (buying, selling, fishing, drying, the cheat code for
// money), or, once there, the operation that visits it. Playing what it returns until the visit
// counts gets there in at most a few thousand operations. Nothing when no play reaches the side
// from here: the prices cannot spend a budget down to a sum that differs from it by other than
// a multiple of 5 $, nor sensibly spend more than MaxSpend.
std::optional<Op> TowardBoundary(const Walker& walker, Boundary boundary, Side side);
// The most a set-up move spends to bring the budget down to a price: a thousand purchases of
// worms. A rich walk's fortune stays out of reach.
inline constexpr std::int64_t MaxSpend = 10'000;

// Where and why a walk first broke.
struct Failure {
    std::size_t step = 0;  // 0-based index of the failing operation
    std::string what;
};

// Plays `ops` from a fresh game; reports the first step that breaks an invariant.
std::optional<Failure> Replay(const Setup& setup, const std::vector<Op>& ops,
                              const ExtraCheck& extra = {}, Coverage* coverage = nullptr);

// A failing sequence cut down, and whether the cutting finished.
struct Reduction {
    std::vector<Op> ops;
    // Every single operation is needed: removing any one makes the sequence pass. False when
    // the deadline or the step budget stopped the reduction first, or `ops` did not fail.
    bool minimal = false;
    std::int64_t replays = 0;
};

// Cuts a failing sequence to its failing prefix, then removes what it can while it still fails:
// the operations that changed nothing, each kind of operation at once, a long head found by
// bisection, then chunks of halving size down to single operations; then runs of operations
// that only go together (the rest of one kind, a stretch of one kind, any stretch), and chunks
// again after each run that goes. Stops at `deadline` or after replaying `stepBudget`
// operations, whichever comes first, with what it has by then.
Reduction Shrink(
    const Setup& setup, std::vector<Op> ops, const ExtraCheck& extra = {},
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
    std::int64_t stepBudget = 20'000'000);

}  // namespace walk
