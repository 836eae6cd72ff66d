// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random walks through every rule, checked after each step against independent ledgers.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cheat.h"
#include "rules_walk.h"

namespace {

using walk::Op;
using walk::OpKind;

constexpr std::uint64_t FirstSeed = 1;
constexpr int SeedCount = 20;
constexpr int RichSeedCount = 6;
constexpr std::size_t StepsPerWalk = 50'000;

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

// A walk in phases: each phase draws fresh weights for the operations, so some phases refresh
// the counters constantly and others never, some hoard worms, some only fish.
std::vector<Op> Generate(std::uint64_t seed, std::size_t count) {
    // Raw engine output only: distributions differ between standard libraries.
    std::mt19937_64 rng(seed);
    const std::vector<std::string> texts = BoxTexts();
    constexpr unsigned WeightChoices[] = {0, 1, 2, 4, 8, 16, 32};
    std::vector<Op> ops;
    ops.reserve(count);
    while (ops.size() < count) {
        unsigned weights[walk::OpKindCount];
        unsigned total = 0;
        for (unsigned& w : weights) {
            w = WeightChoices[rng() % std::size(WeightChoices)];
            total += w;
        }
        if (total == 0) {
            continue;
        }
        const std::size_t phase = 200 + rng() % 2800;
        // A kilogram of salt lasts ten dryings of ten ticks each; at most one purchase in a
        // few phases lets the stock run down to its last tenth and to nothing.
        int saltPurchasesLeft = rng() % 4 == 0 ? 1 : 0;
        for (std::size_t i = 0; i < phase && ops.size() < count; ++i) {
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
            }
            ops.push_back(std::move(op));
        }
    }
    return ops;
}

// Runs one walk; on failure, reports the seed, the failing prefix and a reduced sequence.
void RunWalk(std::uint64_t seed, walk::Coverage* coverage) {
    const walk::Setup setup = SetupFor(seed);
    const std::vector<Op> ops = Generate(seed, StepsPerWalk);
    const auto failure = walk::Replay(setup, ops, {}, coverage);
    if (!failure) {
        walk::Walker walker(setup);
        for (const Op& op : ops) {
            (void)walker.Step(op);
        }
        if (const auto skewed = CheckDrawFrequencies(walker)) {
            ADD_FAILURE() << "walk with seed " << seed
                          << " (replay alone with KLEVUNYA_WALK_SEED=" << seed << "): " << *skewed;
        }
        return;
    }
    const std::vector<Op> prefix(ops.begin(),
                                 ops.begin() + static_cast<std::ptrdiff_t>(failure->step + 1));
    const std::vector<Op> reduced = walk::Shrink(setup, prefix);
    const auto reducedFailure = walk::Replay(setup, reduced);
    ADD_FAILURE() << "walk with seed " << seed << " (replay alone with KLEVUNYA_WALK_SEED=" << seed
                  << "), separator \"" << setup.separator << "\", broke at operation "
                  << failure->step + 1 << ": " << failure->what
                  << "\nshortest failing prefix: " << prefix.size() << " operations"
                  << (prefix.size() <= 200 ? ":\n" + walk::Describe(prefix) : std::string())
                  << "\nreduced to " << reduced.size() << " operations, failing with: "
                  << (reducedFailure ? reducedFailure->what : std::string("(nothing)")) << "\n"
                  << walk::Describe(reduced);
}

TEST(PropertyWalk, EveryStepKeepsTheLedgers) {
    if (const char* only = std::getenv("KLEVUNYA_WALK_SEED")) {
        RunWalk(std::strtoull(only, nullptr, 10), nullptr);
        return;
    }
    walk::Coverage coverage;
    for (int i = 0; i < SeedCount + RichSeedCount; ++i) {
        RunWalk(FirstSeed + static_cast<std::uint64_t>(i), &coverage);
    }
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

// The reporting half: a planted condition (no vobla may ever be made) must be reduced to a
// sequence that still fails and in which every operation is needed.
TEST(PropertyWalk, ReductionKeepsOnlyNeededOperations) {
    const walk::ExtraCheck noVobla = [](const game::GameState& s) -> std::optional<std::string> {
        if (s.Vobla != "0") {
            return "a vobla was made";
        }
        return std::nullopt;
    };
    const std::uint64_t seed = 3;
    const walk::Setup setup = SetupFor(seed);
    const std::vector<Op> ops = Generate(seed, StepsPerWalk);
    ASSERT_TRUE(walk::Replay(setup, ops, noVobla).has_value()) << "seed " << seed;

    const std::vector<Op> reduced = walk::Shrink(setup, ops, noVobla);
    ASSERT_TRUE(walk::Replay(setup, reduced, noVobla).has_value()) << walk::Describe(reduced);
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        std::vector<Op> without = reduced;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_FALSE(walk::Replay(setup, without, noVobla).has_value())
            << "operation " << i + 1 << " was not needed in\n"
            << walk::Describe(reduced);
    }
    int dryingTicks = 0;
    for (const Op& op : reduced) {
        dryingTicks += op.kind == OpKind::DryingTick;
    }
    EXPECT_EQ(dryingTicks, 10) << walk::Describe(reduced);
}

}  // namespace
