#include "rules/ai/computer_player.h"

#include <limits>

#include "engine/core/random.h"
#include "rules/ai/geometry.h"
#include "rules/ai/safety.h"
#include "rules/ai/shortest_path.h"

namespace DCAI {
namespace {

/// When nothing needs to escape, a capture must gain at least this much.
constexpr int kCaptureThreshold = 1;
/// An approach is worth making while the target's value and this bonus cover the length of the way.
constexpr int kApproachBonus = 5;

struct PosPriority {
    DCPoint source;
    DCPoint target;
    int priority = 0;
};

/// Of the candidates for one kind of action, those with the highest priority.
class Candidates {
public:
    explicit Candidates(DCAction action) : m_Action(action) {}

    void Add(const PosPriority& candidate, int weight = 1) {
        if (candidate.priority < m_iMaxPriority) return;
        if (candidate.priority > m_iMaxPriority) m_Best.clear();
        m_iMaxPriority = candidate.priority;
        m_Best.insert(m_Best.end(), weight, {candidate.source, candidate.target, m_Action});
    }

    bool IsEmpty() const { return m_Best.empty(); }
    int MaxPriority() const { return m_iMaxPriority; }
    const std::vector<DCPlayBest>& GetMaxPriorityPos() const { return m_Best; }

private:
    DCAction m_Action;
    int m_iMaxPriority = std::numeric_limits<int>::min();
    std::vector<DCPlayBest> m_Best;
};

/// Scores the actions of one turn.
class Judge {
public:
    explicit Judge(const Turn& turn) : m_Turn(turn), m_Board(turn.board), m_Side(turn.side) {
        for (const DCPoint square : kSquares) {
            if (!m_Board[square]) continue;
            const Piece& piece = *m_Board[square];
            (!piece.IsFaceUp() ? m_FaceDown : m_Side.IsOwn(piece) ? m_Own : m_Enemies).push_back(square);
        }
    }

    /// The candidates of the first stage that has something worth doing; none means that all is lost.
    Candidates Decide() const {
        Candidates escapes = Escapes();
        Candidates captures = Captures();
        if (!escapes.IsEmpty()) return captures.MaxPriority() >= escapes.MaxPriority() ? captures : escapes;
        if (captures.MaxPriority() >= kCaptureThreshold) return captures;

        // One more plain move would draw the game, whereas an open starts the count anew.
        const bool isDrawNear = m_Turn.continuousMoveCounter >= m_Turn.continuousMoveLimit - 1;
        if (isDrawNear && !m_FaceDown.empty()) return Opens();
        if (Candidates approaches = Approaches(); approaches.MaxPriority() >= 0) return approaches;
        return m_FaceDown.empty() ? Wanderings() : Opens();
    }

private:
    using Squares = SmallList<DCPoint, kSquareCount>;

    int Score(DCPoint square) const { return m_Side.Score(*m_Board[square]); }
    bool IsSafe(DCPoint source, DCPoint target) const { return IsSafePosition(m_Board, m_Side, source, target); }
    bool IsThreatened(DCPoint square) const { return !IsSafe(square, square); }

    /// How much more the piece would protect on `target` than where it stands.
    int DefenseGain(DCPoint source, DCPoint target) const {
        return GetDefenseScore(Moved(m_Board, source, target), m_Side, target) -
               GetDefenseScore(m_Board, m_Side, source);
    }

    Candidates Escapes() const {
        Candidates escapes(DCAction::Move);
        for (const DCPoint source : m_Own) {
            if (!IsThreatened(source)) continue;
            for (const DCPoint step : GetEmptyNeighbors(m_Board, source)) {
                if (IsSafe(source, step)) escapes.Add({source, step, Score(source) + DefenseGain(source, step)});
            }
        }
        return escapes;
    }

    Candidates Captures() const {
        Candidates captures(DCAction::Eat);
        for (const DCPoint source : m_Own) {
            for (const auto [target, isDirect] : GetCaptures(m_Board, m_Side, source)) {
                const auto priority = isDirect ? DirectCapture(source, target) : LongCapture(source, target);
                if (priority) captures.Add({source, target, *priority});
            }
        }
        return captures;
    }

    /// A capture next door also gets the piece out of its present danger. A general is worth any risk.
    int DirectCapture(DCPoint source, DCPoint target) const {
        const int gain = Score(target) + (IsThreatened(source) ? Score(source) : 0);
        if (m_Board[target]->IsGeneral()) return gain;
        return gain - (IsSafe(source, target) ? 0 : Score(source)) + DefenseGain(source, target);
    }

    /// A cannon or super chariot gives itself for a guard, a general or its own kind, and for nothing less.
    std::optional<int> LongCapture(DCPoint source, DCPoint target) const {
        const int victim = m_Board[target]->Character;
        if (victim >= Piece::CharacterGuard || victim == m_Board[source]->Character) return Score(target);
        if (!IsSafe(source, target)) return {};
        return Score(target) + DefenseGain(source, target);
    }

    /// A first step is as likely as the number of shortest paths that begin with it.
    Candidates Approaches() const {
        Candidates approaches(DCAction::Move);
        for (const DCPoint source : m_Own) {
            for (const DCPoint prey : m_Enemies) {
                if (!m_Board[source]->CanTake(*m_Board[prey])) continue;
                for (const auto [next, step, count] : GetShortestPath(m_Board, source, prey)) {
                    if (m_Turn.chase.WouldReachLimit(m_Board, m_Side, source, next, m_Turn.sameTargetLimit)) continue;
                    if (!IsSafe(source, next)) continue;
                    const int priority = Score(prey) + DefenseGain(source, next) - step + kApproachBonus;
                    approaches.Add({source, next, priority}, count);
                }
            }
        }
        return approaches;
    }

    Candidates Wanderings() const {
        Candidates steps(DCAction::Move);
        for (const DCPoint source : m_Own) {
            for (const DCPoint step : GetEmptyNeighbors(m_Board, source)) {
                if (IsSafe(source, step)) steps.Add({source, step, Score(source)});
            }
        }
        return steps;
    }

    /// Prefers squares from which the new piece may strike: beside an enemy cannon, or a jump away from another enemy.
    Candidates Opens() const {
        Candidates opens(DCAction::Open);
        // Deliberately one running total: a square also bears the threats to all squares that were weighed before it.
        int total = 0;
        for (const DCPoint enemy : m_Enemies) {
            const bool isCannon = m_Board[enemy]->IsCannon();
            for (const DCPoint square : (isCannon ? GetNeighborPieces : GetCannonNeighbor)(m_Board, enemy)) {
                if (m_Board[square]->IsFaceUp() || IsUnderFire(square)) continue;
                total -= ThreatAround(square);
                opens.Add({square, {}, total});
            }
        }
        if (opens.IsEmpty()) {
            for (const DCPoint square : m_FaceDown) opens.Add({square});
        }
        return opens;
    }

    bool IsUnderFire(DCPoint square) const {
        return IsUnderCannonFire(m_Board, m_Side, square) || IsUnderChariotFire(m_Board, m_Side, square);
    }

    int ThreatAround(DCPoint square) const {
        int threat = 0;
        for (const DCPoint neighbor : GetNeighborPieces(m_Board, square)) {
            if (m_Side.IsEnemy(*m_Board[neighbor])) threat += Piece::Threat[m_Board[neighbor]->Character];
        }
        return threat;
    }

    const Turn& m_Turn;
    const Board& m_Board;
    const Side m_Side;
    Squares m_FaceDown;
    Squares m_Own;
    Squares m_Enemies;
};

}  // namespace

std::vector<DCPlayBest> GetBestActions(const Turn& turn) {
    const Candidates best = Judge(turn).Decide();
    if (best.IsEmpty()) return {{.action = DCAction::Lose}};
    return best.GetMaxPriorityPos();
}

DCPlayBest PlayBest(const Turn& turn) {
    const std::vector<DCPlayBest> actions = GetBestActions(turn);
    return actions[Random::Range(0, int(actions.size()))];
}

}  // namespace DCAI
