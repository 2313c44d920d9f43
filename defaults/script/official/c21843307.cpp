// When you Normal Summon a Level 4 or lower Warrior monster: Special Summon this card as a Normal
// Monster with that monster's name and Level, and 0 ATK and DEF. It is still a Trap.
#include "card_script.h"

namespace c21843307 {

constexpr Passcode id = 21843307;

static bool summoned(Card, Player) { return true; }

// Its Level and Type are what an effect may change while it stays where its summon left it: one
// that has not moved since is asked as the Trap is offered, one that has moved on as it was
// summoned.
static bool low_warrior(Card monster, Player) {
  return monster.IsLevelBelow(4) && monster.IsRace(RACE_WARRIOR);
}

static bool condition(const Call& call) {
  return call.ep == call.tp && step::CountEventCardsAsOffered(call) > 0;
}

static bool can_copy(Player player, Card monster) {
  return Duel::IsPlayerCanSpecialSummonMonster(player, {.code = monster.GetCode(),
                                                        .type = TYPE_MONSTER | TYPE_NORMAL,
                                                        .level = monster.GetLevel(),
                                                        .race = RACE_WARRIOR,
                                                        .attribute = ATTRIBUTE_LIGHT});
}

static bool target(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.IsProbe()) return step::HasRoom(call.tp) && can_copy(call.tp, tc);
  // A Warrior that has moved on since its summon, as the cost of its own trigger say, is no longer
  // the summoned monster, and is not tied to the link.
  if (step::KeptEventCards(call, call.eg).IsContains(tc)) tc.CreateEffectRelation(call.e);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void activate(const Call& call) {
  Card c = call.Handler(), tc = call.eg.GetFirst();
  if (!tc.IsRelateToEffect(call.e) || !c.IsRelateToEffect(call.e) || !step::HasRoom(call.tp) ||
      !can_copy(call.tp, tc))
    return;
  c.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP, {.level = tc.GetLevel()});
  Duel::SpecialSummonStep(c, call.tp, {.ignore_conditions = true});
  c.AddMonsterAttributeComplete();
  Effect name = SingleEffect(c, EFFECT_CHANGE_CODE)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                    .SetValue(tc.GetCode())
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  c.RegisterEffect(name, true);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Effect mimic = Activation(c, EVENT_SUMMON_SUCCESS)
                     .SetCategory(CATEGORY_SPECIAL_SUMMON)
                     .SetCondition(condition)
                     .SetTarget(target)
                     .SetOperation(activate)
                     .Register();
  step::KeepEventCardsFor(mimic, summoned, low_warrior);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21843307
