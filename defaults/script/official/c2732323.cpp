// When this card is targeted for an attack: target 1 Level 7 or higher Dragon in your Graveyard;
// Special Summon it, and the attacker battles it at once.
#include "card_script.h"

namespace c2732323 {

constexpr Passcode id = 2732323;

static Query dragons(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE).Where([e, tp](Card c) {
    return c.IsLevelAbove(7) && c.IsRace(RACE_DRAGON) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return dragons(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group dragon = step::Target(call.tp, HINTMSG_SPSUMMON, dragons(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = dragon, .count = 1});
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  // Only an attacker still in the battle for the opponent: back on the field as a new card it is
  // none, and taken it attacks for no one.
  Card attacker = step::BattlingAttacker();
  if (attacker && attacker.IsControler(call.Opponent()) && attacker.CanAttack() &&
      !attacker.IsImmuneToEffect(call.e)) {
    Duel::CalculateDamage(attacker, tc);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetRange(LOCATION_MZONE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2732323
