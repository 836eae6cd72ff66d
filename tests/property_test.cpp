// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random walks through every rule, checked after each step against independent ledgers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cheat.h"
#include "rules_walk.h"

namespace {

using walk::Boundary;
using walk::Op;
using walk::OpKind;
using walk::Side;

constexpr std::uint64_t FirstSeed = 1;
constexpr int SeedCount = 20;
constexpr int RichSeedCount = 6;
constexpr std::size_t StepsPerWalk = 50'000;
// A set-up move that has not got to its boundary after this many operations gives up; the
// longest, to the worm limit from 50 worms and 120 $, takes about 3,400.
constexpr int MaxSetUpSteps = 20'000;

#ifndef KLEVUNYA_WALK_TIMEOUT_SECONDS
#error "tests/CMakeLists.txt passes the walks' ctest limit as KLEVUNYA_WALK_TIMEOUT_SECONDS"
#endif
// How long a failing run may spend cutting its walk down. The walks themselves take about 5 s
// on the slowest builds (the sanitizers, Wine), and after the deadline the reduction finishes
// at most one replay of the walk; a quarter of the ctest limit leaves the run ample time to
// print its report and end as a failure, never as a timeout.
constexpr std::chrono::seconds ReductionBudget{KLEVUNYA_WALK_TIMEOUT_SECONDS / 4};

// What the player may type into the cheat box: the code itself now and then, and near misses.
std::vector<std::string> BoxTexts() {
    const std::string code(game::CheatCode);
    std::string upper = code;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string lastChanged = code;
    lastChanged.back() = static_cast<char>(lastChanged.back() ^ 1);
    return {
        code,
        code,
        code,  // three shares of the exact code
        code + " ",
        " " + code,
        upper,
        code.substr(0, code.size() - 1),
        lastChanged,
        code + code,
        code + "\n",
        "у" + code.substr(1),  // a Cyrillic letter in front, two bytes long
        "cheater",
        "cheat form",
        "",
        std::string(1000, 'u'),
    };
}

// How a walk seed starts the game: the separators take turns, the draws follow the seed, and
// the walks after the first SeedCount start rich, near 10^14 dollars, where a dropped digit of
// the money shows.
walk::Setup SetupFor(std::uint64_t seed) {
    walk::Setup setup;
    setup.separator = std::string(walk::Separators[seed % std::size(walk::Separators)]);
    setup.drawSeed = seed * 0x9E3779B97F4A7C15u + 1;
    if (seed >= FirstSeed + SeedCount) {
        setup.budget = 100'000'000'000'000 - static_cast<std::int64_t>(seed);
    }
    return setup;
}

// Each of the ten pictures comes up about one draw in ten: a count more than six standard
// deviations from that is a broken draw, not bad luck.
std::optional<std::string> CheckDrawFrequencies(const walk::Walker& walker) {
    std::int64_t total = 0;
    for (std::int64_t n : walker.Draws()) {
        total += n;
    }
    if (total < 1000) {
        return std::nullopt;  // too few draws to judge
    }
    const double mean = static_cast<double>(total) / game::PictureCount;
    const double sd = std::sqrt(mean * (1.0 - 1.0 / game::PictureCount));
    for (std::size_t i = 0; i < walker.Draws().size(); ++i) {
        const double n = static_cast<double>(walker.Draws()[i]);
        if (std::abs(n - mean) > 6 * sd) {
            return "picture " + std::to_string(i + 1) + " came up " +
                   std::to_string(walker.Draws()[i]) + " times in " + std::to_string(total) +
                   " draws";
        }
    }
    return std::nullopt;
}

bool IsRich(std::uint64_t seed) {
    return seed >= FirstSeed + SeedCount;
}

// The refusals a walk from this seed's start can reach: a rich walk cannot spend its fortune
// down to a price.
bool Reachable(std::uint64_t seed, Boundary boundary) {
    return !IsRich(seed) || (boundary != Boundary::WormMoney && boundary != Boundary::SaltMoney);
}

// A walk played as it is made, so that its set-up moves can see where it stands.
struct Walk {
    std::vector<Op> ops;
    walk::Walker walker;                   // has played `ops`
    std::optional<walk::Failure> failure;  // the first broken step, the last of `ops`
};

// A walk in phases: each phase draws fresh weights for the operations, so some phases refresh
// the counters constantly and others never, some hoard worms, some only fish. Between phases,
// set-up moves take the walk to each side of every refusal's edge in turn, in an order of the
// seed's; the phase after one starts from that edge. The worm limit comes last, since the worms
// then last the rest of the walk and no trip runs out of them. The walk stops at its first
// broken step.
Walk Generate(const walk::Setup& setup, std::uint64_t seed, std::size_t count,
              walk::Coverage* coverage = nullptr) {
    // Raw engine output only: distributions differ between standard libraries.
    std::mt19937_64 rng(seed);
    const std::vector<std::string> texts = BoxTexts();
    constexpr unsigned WeightChoices[] = {0, 1, 2, 4, 8, 16, 32};
    Walk w{{}, walk::Walker(setup, coverage), std::nullopt};
    w.ops.reserve(count + 10'000);
    auto play = [&](Op op) {
        if (auto broken = w.walker.Step(op)) {
            w.failure = walk::Failure{w.ops.size(), *broken};
        }
        w.ops.push_back(std::move(op));
    };

    std::vector<std::pair<Boundary, Side>> setUps;
    for (int b = 0; b < walk::BoundaryCount; ++b) {
        if (static_cast<Boundary>(b) != Boundary::WormLimit) {
            setUps.emplace_back(static_cast<Boundary>(b), Side::Refused);
            setUps.emplace_back(static_cast<Boundary>(b), Side::Passes);
        }
    }
    for (std::size_t i = setUps.size() - 1; i > 0; --i) {
        std::swap(setUps[i], setUps[rng() % (i + 1)]);
    }
    const bool passesFirst = rng() % 2 == 0;
    setUps.emplace_back(Boundary::WormLimit, passesFirst ? Side::Passes : Side::Refused);
    setUps.emplace_back(Boundary::WormLimit, passesFirst ? Side::Refused : Side::Passes);
    auto setUp = [&](Boundary boundary, Side side) {
        const std::int64_t& visits =
            w.walker.Visits()[static_cast<std::size_t>(boundary)][static_cast<std::size_t>(side)];
        const std::int64_t before = visits;
        for (int i = 0; i < MaxSetUpSteps && !w.failure && visits == before; ++i) {
            const std::optional<Op> op = walk::TowardBoundary(w.walker, boundary, side);
            if (!op) {
                return;
            }
            play(*op);
        }
    };

    std::size_t nextSetUp = 0;
    while (!w.failure && (w.ops.size() < count || nextSetUp < setUps.size())) {
        // About every other phase starts at an edge; the edges not reached by the end of the
        // walk's length come after it.
        if (nextSetUp < setUps.size() && (w.ops.size() >= count || rng() % 2 == 0)) {
            const auto [boundary, side] = setUps[nextSetUp++];
            setUp(boundary, side);
            continue;
        }
        unsigned weights[walk::OpKindCount];
        unsigned total = 0;
        for (unsigned& weight : weights) {
            weight = WeightChoices[rng() % std::size(WeightChoices)];
            total += weight;
        }
        if (total == 0) {
            continue;
        }
        const std::size_t phase = 200 + rng() % 2800;
        // A kilogram of salt lasts ten dryings of ten ticks each; at most one purchase in a
        // few phases lets the stock run down to its last tenth and to nothing.
        int saltPurchasesLeft = rng() % 4 == 0 ? 1 : 0;
        // Each code typed pays 1000 $ at the next check; a few in a walk keep a poor walk
        // within the spending that takes it back down to a price.
        int codesLeft = rng() % 3 == 0 ? 1 : 0;
        for (std::size_t i = 0; i < phase && w.ops.size() < count && !w.failure; ++i) {
            unsigned pick = static_cast<unsigned>(rng() % total);
            int kind = 0;
            while (pick >= weights[kind]) {
                pick -= weights[kind];
                ++kind;
            }
            Op op;
            op.kind = static_cast<OpKind>(kind);
            if (op.kind == OpKind::BuySalt && saltPurchasesLeft-- <= 0) {
                continue;
            }
            if (op.kind == OpKind::Catch || op.kind == OpKind::CatchShown) {
                // Mostly the five catchable pictures, sometimes decoys and numbers out of range.
                op.picture = static_cast<int>(rng() % 13) - 1;
            } else if (op.kind == OpKind::TypeText) {
                op.text = texts[rng() % texts.size()];
                if (op.text == game::CheatCode && codesLeft-- <= 0) {
                    continue;
                }
            }
            play(std::move(op));
        }
    }
    return w;
}

std::string ReplayHint(std::uint64_t seed) {
    return "walk with seed " + std::to_string(seed) +
           " (replay alone with KLEVUNYA_WALK_SEED=" + std::to_string(seed) + ")";
}

// A failing walk cut down within ReductionBudget, and the report of it.
void ReportReduction(std::uint64_t seed, const std::vector<Op>& prefix) {
    const walk::Setup setup = SetupFor(seed);
    const auto started = std::chrono::steady_clock::now();
    const walk::Reduction reduction = walk::Shrink(setup, prefix, {}, started + ReductionBudget);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    const auto failure = walk::Replay(setup, reduction.ops);
    ADD_FAILURE() << ReplayHint(seed) << " reduced in " << took.count() << " ms and "
                  << reduction.replays << " replays ("
                  << (reduction.minimal ? "every operation needed"
                                        : "stopped at the time limit, still reducible")
                  << ") from " << prefix.size() << " to " << reduction.ops.size()
                  << " operations, failing with: "
                  << (failure ? failure->what : std::string("(nothing)")) << "\n"
                  << walk::Describe(reduction.ops);
}

// Runs the walks of `seeds`; a failing one reports its seed, where it broke and the boundaries
// it visited on the way, and the one that broke soonest is cut down to a short sequence.
void RunWalks(const std::vector<std::uint64_t>& seeds, walk::Coverage* coverage) {
    std::optional<std::pair<std::uint64_t, std::vector<Op>>> soonest;
    for (std::uint64_t seed : seeds) {
        const walk::Setup setup = SetupFor(seed);
        Walk w = Generate(setup, seed, StepsPerWalk, coverage);
        if (!w.failure) {
            if (const auto skewed = CheckDrawFrequencies(w.walker)) {
                ADD_FAILURE() << ReplayHint(seed) << ": " << *skewed;
            }
            continue;
        }
        ADD_FAILURE() << ReplayHint(seed) << ", separator \"" << setup.separator
                      << "\", broke at operation " << w.failure->step + 1 << ": " << w.failure->what
                      << "\nboundaries visited before it:\n"
                      << walk::Describe(w.walker.Visits())
                      << (w.ops.size() <= 200 ? "the walk:\n" + walk::Describe(w.ops)
                                              : std::string());
        if (!soonest || w.ops.size() < soonest->second.size()) {
            soonest.emplace(seed, std::move(w.ops));
        }
    }
    // One reduction, of the shortest walk, keeps a run with many failing walks in its limit.
    if (soonest) {
        ReportReduction(soonest->first, soonest->second);
    }
}

TEST(PropertyWalk, EveryStepKeepsTheLedgers) {
    if (const char* only = std::getenv("KLEVUNYA_WALK_SEED")) {
        RunWalks({std::strtoull(only, nullptr, 10)}, nullptr);
        return;
    }
    walk::Coverage coverage;
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < SeedCount + RichSeedCount; ++i) {
        seeds.push_back(FirstSeed + static_cast<std::uint64_t>(i));
    }
    RunWalks(seeds, &coverage);
    // The walks must have reached every outcome, or they prove little.
    const char* reached[] = {
        "GoFishing: ok",
        "LeaveFishing: from a trip",
        "LeaveFishing: after the worms ran out",
        "FishingTick: ok",
        "FishingTick: Черви кончились...",
        "CatchShown: caught",
        "CatchShown: nothing",
        "CatchFish: caught",
        "CatchFish: nothing",
        "BuyWorms: ok",
        "BuyWorms: Маловато денег...",
        "BuyWorms: Больше червей не унести...",
        "SellFish: ok",
        "SellFish: Нечего продавать...",
        "SellFish: display ahead of the count",
        "SellFish: display behind the count",
        "BuySalt: ok",
        "BuySalt: А деньги?",
        "SellVobla: ok",
        "SellVobla: Чего продавать собрался?",
        "StartDrying: ok",
        "StartDrying: the last tenth of salt",
        "StartDrying: Уже идёт засушка воблы",
        "StartDrying: Нет соли или нет рыб",
        "DryingTick: counted down",
        "DryingTick: delivered",
        "CheckCheatCode: paid",
        "CheckCheatCode: no code",
        "RefreshCounters: ok",
    };
    // KLEVUNYA_WALK_COVERAGE=1 lists how often each outcome came up, for tuning the walks.
    if (std::getenv("KLEVUNYA_WALK_COVERAGE") != nullptr) {
        for (const auto& [outcome, times] : coverage) {
            std::printf("%10lld %s\n", static_cast<long long>(times), outcome.c_str());
        }
    }
    for (const char* outcome : reached) {
        EXPECT_GT(coverage[outcome], 0) << "no walk reached " << outcome;
    }
}

// A rule that checks the wrong number shows only on the side of its edge that it gets wrong,
// so every walk of the usual length must visit both sides of every refusal: a poor start
// under each separator, and a rich one for the edges its money allows.
TEST(PropertyWalk, EveryWalkVisitsBothSidesOfEveryRefusal) {
    for (std::uint64_t seed : {FirstSeed, FirstSeed + 1, FirstSeed + 2, FirstSeed + SeedCount}) {
        const Walk w = Generate(SetupFor(seed), seed, StepsPerWalk);
        ASSERT_FALSE(w.failure.has_value()) << ReplayHint(seed) << ": " << w.failure->what;
        const walk::BoundaryVisits& visits = w.walker.Visits();
        for (int b = 0; b < walk::BoundaryCount; ++b) {
            if (!Reachable(seed, static_cast<Boundary>(b))) {
                continue;
            }
            const walk::BoundaryName& name = walk::BoundaryNames[static_cast<std::size_t>(b)];
            EXPECT_GT(visits[static_cast<std::size_t>(b)][0], 0)
                << ReplayHint(seed) << " never tried " << name.name << " with " << name.refused
                << ":\n"
                << walk::Describe(visits);
            EXPECT_GT(visits[static_cast<std::size_t>(b)][1], 0)
                << ReplayHint(seed) << " never tried " << name.name << " with " << name.passes
                << ":\n"
                << walk::Describe(visits);
        }
        // KLEVUNYA_WALK_COVERAGE=1 lists the visits too.
        if (std::getenv("KLEVUNYA_WALK_COVERAGE") != nullptr) {
            std::printf("seed %llu, %zu operations:\n%s", static_cast<unsigned long long>(seed),
                        w.ops.size(), walk::Describe(visits).c_str());
        }
    }
}

// The reporting half: a planted condition must be reduced, within the time a failing run has
// for it, to a sequence that still fails, in which every operation is needed, and about as
// short as the condition allows. Seed 3's walk meets each condition thousands of operations in.
TEST(PropertyWalk, ReductionKeepsOnlyNeededOperations) {
    struct Case {
        std::uint64_t seed;
        const char* planted;
        std::string_view field;  // the field of the record the condition watches
        std::string_view value;  // the value it must never take, with a point for a separator
        std::size_t mostOps;     // the longest reduction accepted
        int dryingTicks;         // the drying ticks the sequence needs
    };
    const Case cases[] = {
        // Buy salt, go fishing, tick to a catchable fish, catch it, dry it for ten ticks.
        {3, "no vobla is ever made", "Vobla", "1", 15 + 8, 10},
        // Ten purchases of worms (salt would do it in four, but a reduction only removes).
        {3, "the budget never falls to 20 $", "Budget", "20", 10 + 2, 0},
        // A kilogram of salt, one catchable fish caught nine times over and nine dryings, the
        // last at its start: about a hundred operations that must stay whole. The walk catches
        // between dryings, and each fishing tick changes every later draw, so only runs of
        // ticks can go; one at a time leaves over 200.
        {11, "the salt never comes down to its last tenth", "Salt", "0.1", 130, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planted);
        const walk::Setup setup = SetupFor(c.seed);
        std::string forbidden(c.value);
        if (const auto point = forbidden.find('.'); point != std::string::npos) {
            forbidden.replace(point, 1, setup.separator);
        }
        const std::vector<Op> ops = Generate(setup, c.seed, StepsPerWalk).ops;
        const walk::RecordField* field = nullptr;
        for (const walk::RecordField& f : walk::RecordFields) {
            field = f.name == c.field ? &f : field;
        }
        ASSERT_NE(field, nullptr) << c.field;
        const walk::ExtraCheck planted = [&](const game::GameState& s) {
            return field->value(s) == forbidden ? std::optional<std::string>(c.planted)
                                                : std::nullopt;
        };
        const auto failure = walk::Replay(setup, ops, planted);
        ASSERT_TRUE(failure.has_value()) << "seed " << c.seed;
        EXPECT_GT(failure->step, 1000u) << "too easy a case to show the reduction's work";

        const walk::Reduction reduction =
            walk::Shrink(setup, ops, planted, std::chrono::steady_clock::now() + ReductionBudget);
        const std::vector<Op>& reduced = reduction.ops;
        EXPECT_TRUE(reduction.minimal);
        ASSERT_TRUE(walk::Replay(setup, reduced, planted).has_value()) << walk::Describe(reduced);
        EXPECT_LE(reduced.size(), c.mostOps) << walk::Describe(reduced);
        for (std::size_t i = 0; i < reduced.size(); ++i) {
            std::vector<Op> without = reduced;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_FALSE(walk::Replay(setup, without, planted).has_value())
                << "operation " << i + 1 << " was not needed in\n"
                << walk::Describe(reduced);
        }
        const auto dryingTicks = std::count_if(reduced.begin(), reduced.end(), [](const Op& op) {
            return op.kind == OpKind::DryingTick;
        });
        EXPECT_EQ(dryingTicks, c.dryingTicks) << walk::Describe(reduced);
    }
}

// A reduction out of time stops at once with the failing prefix it has, and says so, so that
// a failing run ends as a failure within its limit.
TEST(PropertyWalk, ReductionStopsAtItsDeadline) {
    const std::uint64_t seed = 3;
    const walk::Setup setup = SetupFor(seed);
    const walk::ExtraCheck noVobla = [](const game::GameState& s) {
        return s.Vobla != "0" ? std::optional<std::string>("a vobla was made") : std::nullopt;
    };
    const std::vector<Op> ops = Generate(setup, seed, StepsPerWalk).ops;
    const auto failure = walk::Replay(setup, ops, noVobla);
    ASSERT_TRUE(failure.has_value());

    const walk::Reduction reduction =
        walk::Shrink(setup, ops, noVobla, std::chrono::steady_clock::now());
    EXPECT_FALSE(reduction.minimal);
    EXPECT_EQ(reduction.replays, 1);
    EXPECT_EQ(reduction.ops.size(), failure->step + 1);
    EXPECT_TRUE(walk::Replay(setup, reduction.ops, noVobla).has_value());
}

}  // namespace
