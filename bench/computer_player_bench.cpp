// The computer player runs inside a frame: it may take 50 microseconds on average and 2 milliseconds at worst.

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>

#include "engine/core/random.h"
#include "rules/ai/computer_player.h"

namespace {

using Turns = std::vector<DCAI::Turn>;

constexpr int kSameTargetLimit = 10;
constexpr int kContinuousMoveLimit = 50;

DCAI::Turn EmptyTurn(bool isSuperChariot) {
    return {.side = {Piece::ColorRed, isSuperChariot},
            .sameTargetLimit = kSameTargetLimit,
            .continuousMoveLimit = kContinuousMoveLimit};
}

/// Every turn of 200 games of the computer against itself.
Turns SelfPlay() {
    Turns turns;
    for (int game = 0; game < 200; ++game) {
        DCAI::Turn turn = EmptyTurn(game % 2 == 0);
        std::ranges::copy(Piece::GetSet(Piece::StateReverse), turn.board.begin());
        while (turn.continuousMoveCounter < kContinuousMoveLimit) {
            turns.push_back(turn);
            const auto [source, target, action] = DCAI::PlayBest(turn);
            if (action == DCAction::Lose) break;
            if (action == DCAction::Open) {
                turn.board[source]->State = Piece::StateObverse;
            } else {
                turn.board = Moved(turn.board, source, target);
            }
            turn.continuousMoveCounter = action == DCAction::Move ? turn.continuousMoveCounter + 1 : 0;
            turn.side.myColor = 1 - turn.side.myColor;
        }
    }
    return turns;
}

/// Two to twelve pieces, all face up: the most room for paths.
Turns NearlyEmptyBoards() {
    Turns turns;
    for (int i = 0; i < 10000; ++i) {
        DCAI::Turn& turn = turns.emplace_back(EmptyTurn(i % 2 == 0));
        const Piece::Set set = Piece::GetSet(Piece::StateObverse);
        for (const Piece& piece : std::span(set).first(Random::Range(2, 13))) {
            turn.board[kSquares[Random::Range(0, kSquareCount)]] = piece;
        }
    }
    return turns;
}

/// The time of the slowest turn. Each counts by the best of a few runs, which leaves the scheduler's pauses out.
double WorstMicroseconds(const Turns& turns) {
    using Stopwatch = std::chrono::steady_clock;
    Stopwatch::duration worst{};
    for (const DCAI::Turn& turn : turns) {
        auto best = Stopwatch::duration::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = Stopwatch::now();
            benchmark::DoNotOptimize(DCAI::PlayBest(turn));
            best = std::min(best, Stopwatch::now() - start);
        }
        worst = std::max(worst, best);
    }
    return std::chrono::duration<double, std::micro>(worst).count();
}

void PlayBest(benchmark::State& state, Turns (*makeTurns)()) {
    Random::Seed(1);
    const Turns turns = makeTurns();
    while (state.KeepRunningBatch(std::ssize(turns))) {
        for (const DCAI::Turn& turn : turns) benchmark::DoNotOptimize(DCAI::PlayBest(turn));
    }
    state.counters["positions"] = double(turns.size());
    state.counters["worst_us"] = WorstMicroseconds(turns);
}

}  // namespace

BENCHMARK_CAPTURE(PlayBest, self_play, SelfPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayBest, nearly_empty, NearlyEmptyBoards)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
