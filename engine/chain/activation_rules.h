// Whether an effect can be activated. Priority and the events on offer are the windows' concern.
#pragma once

#include "events.h"

namespace engine {

inline bool IsCardActivation(Effect effect) { return effect->type & EFFECT_TYPE_ACTIVATE; }

int SpellSpeed(Effect effect);
// The kind of card whose effect it would be, if it were activated now.
CardType TypeOnActivation(Effect effect);

// The player is one who may use the effect, and its card lies where and as it must.
bool IsAtHand(Effect effect, Player player);
// A card can be activated only from its hand or Set in the Spell & Trap Zone. It reads nothing but
// the card's place, which no probe, condition or value can change.
bool LiesWhereItMayBeActivated(Card card);
// The card is in the effect's range, and not face-down or yet to take effect there.
bool WorksFromItsPlace(Effect effect);
// A face-up card on the field whose effects are negated cannot activate them there, unless the
// effect cannot be negated.
bool IsSilenced(Effect effect);
// Whether an activation or quick effect may be used now, in or out of the Damage Step.
bool SuitsTheBattleStep(Effect effect);
// Whether a trigger may be used now, given whether its event came of an effect.
bool SuitsTheBattleStep(Effect trigger, bool by_an_effect);
bool PassesChainLimits(Effect effect, Player player);

// The questions to put to the scripts. Count limits and locks are always looked at.
struct Probes {
  bool zone = true;
  bool condition = true;
  bool cost = true;
  bool target = true;
};
// The condition, the cost probe and the target probe, in that order; the last two see the player's
// Life Points less what the activation's tolls will take.
bool PassesProbes(Effect effect, Player player, const Event& event, Probes probes = {},
                  int tolls = 0);

// Also that the player can pay the activation's tolls and its own cost together.
bool CanBeActivated(Effect effect, Player player, const Event& event, Probes probes = {});

// The zones of the Spell & Trap row, from bit 0, that an activation allows its card.
Zones ZonesAllowed(Effect effect, Player player, const Event& event);
// LOCATION_SZONE, LOCATION_FZONE or LOCATION_PZONE.
Location RowOf(Card card);
// The effects that let a Trap be activated from the hand or in the turn it was Set. Nothing when
// the card needs none.
std::optional<Effects> PermissionsFor(Card card, Player player);
// The EFFECT_ACTIVATE_COST effects that the activation must pay.
Effects ActivationCosts(Effect effect, Player player);

}  // namespace engine
