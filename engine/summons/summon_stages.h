// What all kinds of summon go through: locks and costs, arrival, the window for negation, success.
#pragma once

#include "chooser.h"

namespace engine {

// One card's summon, as it is asked about or carried out.
struct Summoning {
  Card card;
  Player player;
  Player to;
  SummonType type;
  Position positions;  // the player picks among these
  Zones zones = ZONES_ALL;
  Effect effect = {};  // the effect or procedure that summons it
  // A summon by a procedure has no summoning effect: the summoned monster and the summon's events
  // name none, though the procedure still answers for it to conditions, locks and counts.
  bool by_procedure = false;
};

// The reason effect that the summon gives its monster and its events.
inline Effect SummoningEffect(const Summoning& summoning) {
  return summoning.by_procedure ? Effect() : summoning.effect;
}

// Whether a lock's target, or that of another effect of its shape, takes in the summon.
bool Concerns(Effect lock, const Summoning& summoning);
// Whether an EFFECT_CANNOT_* of the player or of the card forbids it.
bool IsSummonLocked(EffectCode lock, const Summoning& summoning);
bool CanPaySummonCosts(EffectCode cost, const Summoning& summoning);
void PaySummonCosts(EffectCode cost, const Summoning& summoning);

// Applies the position and side that a procedure with EFFECT_FLAG_SPSUM_PARAM gives.
void ApplyProcedureParameters(Effect procedure, Summoning& summoning);
// Runs the procedure's target. False when the player backs out.
bool SelectForProcedure(const Call& call);

// A zone of the receiving field is free for the monster, among those that the summon allows.
bool HasZone(const Summoning& summoning);
// Puts the monster on the field, its effects not yet applying. False when there is no zone.
bool Arrive(const Summoning& summoning, Reason reason);
// Notes how the monster was summoned, and drops the materials of any earlier summon.
void RecordSummon(const Summoning& summoning, Location from);
// Lets the players negate the summon, by answering `event`, and gives the monsters that come
// through. `count` records the activity: for those, or under the older rules for the attempt.
Cards Attempt(const Cards& monsters, Player player, EventCode event, Effect by,
              void (*count)(const Cards&));
// The monsters' effects begin to apply, and the events of their materials and `success` are raised.
void Succeed(const Cards& monsters, Player player, EventCode success, Effect by);

void ListNormalSummons(Player player, std::vector<Option>& into);
void PerformNormalSummon(Player player, Card card, bool set, const NormalSummonOptions& options);
void ListSummonProcedures(Player player, std::vector<Option>& into);
void PerformSummonProcedure(Player player, Effect procedure, const std::any& extra);

}  // namespace engine
