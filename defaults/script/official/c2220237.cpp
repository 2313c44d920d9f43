// 1 Cyberse Link Monster. You can only control 1 card of this name. Cannot be Link Material. You
// take no effect damage for the rest of the turn in which it is Special Summoned. The first battle
// or effect damage that you would take each turn becomes 0.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c2220237 {

constexpr Passcode id = 2220237;

static int spare_effect_damage(Effect, Effect, int amount, Reason reason) {
  return reason & REASON_EFFECT ? 0 : amount;
}

static void shield_this_turn(const Call& call) {
  Effect shield = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(spare_effect_damage);
  shield.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1),
                          {.property = EFFECT_FLAG_OATH});
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static bool is_unused(Effect e) { return !e.GetHandler().HasFlagEffect(id); }

static int spare_first_damage(Effect e, Effect, int amount, Reason reason) {
  if (!(reason & (REASON_BATTLE | REASON_EFFECT)) || !is_unused(e)) return amount;
  e.GetHandler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  return 0;
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  c.EnableReviveLimit();
  Link::AddProcedure(
      c,
      {.filter = material::OfRace(RACE_CYBERSE) & material::OfType(TYPE_LINK), .min = 1, .max = 1});

  link_monsters::MaterialBan(c).Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(shield_this_turn).Register();

  Effect first = PlayerEffect(c, LOCATION_MZONE, EFFECT_CHANGE_DAMAGE, Side::You)
                     .SetValue(spare_first_damage)
                     .Register();
  first.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).SetCondition(is_unused).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2220237
