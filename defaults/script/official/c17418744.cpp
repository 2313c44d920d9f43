// Special Summon 2 Photon Tokens (Thunder/LIGHT/Level 4/ATK 2000/DEF 0) in Defense Position. They
// cannot attack or be used as Synchro Material. You cannot Normal or Special Summon or Flip Summon
// monsters, except LIGHT monsters, during the turn you activate this card.
#include "families/photon.h"

namespace c17418744 {

// Makes two tokens at the price of a restriction that covers the whole turn. The activity counters
// set up in initial_effect let cost look back at what the player already summoned, while the
// effects cost registers bind the rest of the turn. Both target and activate go through can_make,
// and restrict_token is applied to each token as it is made.
constexpr Passcode id = 17418744;
constexpr Passcode kToken = id + 1;

const MonsterData kPhotonToken = {.code = kToken,
                                  .setcode = SET_PHOTON,
                                  .type = TYPES_TOKEN,
                                  .attack = 2000,
                                  .defense = 0,
                                  .level = 4,
                                  .race = RACE_THUNDER,
                                  .attribute = ATTRIBUTE_LIGHT};

// Shared by cost and initial_effect, so that each activity checked has a counter registered for
// it.
constexpr Activity kCounted[] = {ACTIVITY_SUMMON, ACTIVITY_SPSUMMON, ACTIVITY_FLIPSUMMON};

// True for the monsters the player may not summon, as the lock forbids what its target function
// matches.
static bool not_light(Effect, Card c) { return c.IsAttributeExcept(ATTRIBUTE_LIGHT); }

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    for (Activity activity : kCounted) {
      // One counted summon of a listed kind earlier in the turn is enough to refuse the
      // activation.
      if (Duel::GetCustomActivityCount(id, call.tp, activity) != 0) return false;
    }
    return true;
  }
  Card c = call.Handler();
  Effect lock = PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
                    .AddProperty(EFFECT_FLAG_OATH)
                    .SetTarget(not_light)
                    .SetReset(RESET_PHASE | PHASE_END);
  Duel::RegisterEffect(lock, call.tp);
  // The clones keep the lock's target, oath flag and End Phase reset; only the code differs, so a
  // change to the lock above reaches all three kinds of summon.
  Duel::RegisterEffect(lock.Clone().SetCode(EFFECT_CANNOT_SUMMON), call.tp);
  Duel::RegisterEffect(lock.Clone().SetCode(EFFECT_CANNOT_FLIP_SUMMON), call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
  return true;
}

static bool can_make(Player tp) {
  // Both tokens need a zone: with 1 free zone, 1 > 1 fails and none can be made.
  return !step::IsOneAtATime(tp) && Duel::GetLocationCount(tp, LOCATION_MZONE) > 1 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kPhotonToken);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static void restrict_token(Card source, Card token) {
  token.RegisterEffect(SingleEffect(source, EFFECT_CANNOT_ATTACK)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       true);
  token.RegisterEffect(SingleEffect(source, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                           .SetValue(1)
                           .SetReset(RESET_EVENT | RESETS_STANDARD),
                       true);
}

static void activate(const Call& call) {
  // The field can change between activation and resolution, so the zones are counted again; it is
  // both tokens or neither.
  if (!can_make(call.tp)) return;
  Card c = call.Handler();
  step::MakeTokens(call.tp, kToken, 2, {.position = POS_FACEUP_DEFENSE},
                   [c](Card token) { restrict_token(c, token); });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  for (Activity activity : kCounted) {
    // The counter goes up only for monsters that fail this filter, so those that pass it leave the
    // count at 0.
    Duel::AddCustomActivityCounter(id, activity, [](Card m) { return photon::IsLight(m); });
  }
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c17418744
