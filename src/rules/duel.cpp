/*
 * Draws random forces for the duel.
 */
#include "rules/duel.h"

#include "engine/core/random.h"
#include "foundation/util/random.h"

Force RandForce() { return s_Force[Random::Range(0, int(s_Force.size()))]; }

Force RandOtherForce(Force force) {
    // Chariot leaves Soldier and General; if either of those is given, Chariot takes its place.
    const Force lower = force == Force::Soldier ? Force::Chariot : Force::Soldier;
    const Force higher = force == Force::General ? Force::Chariot : Force::General;
    return YUtil::RandBool() ? lower : higher;
}
