// Special Summon this card as an Effect Monster (Machine/EARTH/Level 4/ATK 1800/DEF 1000) that is
// also a Qli card (it is also still a Trap). It can be treated as 3 Tributes for the Tribute Summon
// of an Apoqliphort monster. If it is Special Summoned this way, Qli Spells and Traps you control
// cannot be destroyed by card effects this turn.
#include "families/qli.h"

namespace c20447641 {

constexpr Passcode id = 20447641;

static MonsterData monster() {
  return {.code = id,
          .setcode = SET_QLI,
          .type = TYPE_MONSTER | TYPE_EFFECT,
          .attack = 1800,
          .defense = 1000,
          .level = 4,
          .race = RACE_MACHINE,
          .attribute = ATTRIBUTE_EARTH};
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, monster());
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void activate(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e) && Duel::IsPlayerCanSpecialSummonMonster(call.tp, monster())) {
    c.AddMonsterAttribute(TYPE_EFFECT, monster());
    Duel::SpecialSummonStep(c, call.tp, {.ignore_conditions = true});
    c.AddMonsterAttributeComplete();
    step::Give(c, c, EFFECT_TRIPLE_TRIBUTE, aux::TargetBoolFunction([](Card summoned) {
                 return summoned.IsSetCard(SET_APOQLIPHORT);
               }));
    FieldEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
        .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
        .SetTarget([](Effect, Card card) { return card.IsSpellTrap() && qli::Is(card); })
        .SetValue(1)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_QLI, SET_APOQLIPHORT}};
}

}  // namespace c20447641
