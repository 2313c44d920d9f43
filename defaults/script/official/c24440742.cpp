// Special Summon this card as an Effect Monster (Illusion, DARK, Level 4, ATK 1500, DEF 600). It
// is also still a Trap. When it is Special Summoned: you can target cards your opponent controls,
// up to the number of face-up Illusion monsters you control; negate their effects until the end of
// this turn. Neither this card nor the monster it battles can be destroyed by that battle. You can
// only activate 1 card of this name per turn.
#include "families/trap_monsters.h"

namespace c24440742 {

constexpr Passcode id = 24440742;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 1500,
                                       .defense = 600,
                                       .level = 4,
                                       .race = RACE_ILLUSION,
                                       .attribute = ATTRIBUTE_DARK,
                                       .by_itself = true,
                                       .full_check = true};

static bool negtg(const Call& call) {
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  if (call.chkc) return negatable.Matches(call.chkc);
  int count = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_ILLUSION);
  }));
  if (call.IsProbe()) return count > 0 && Duel::IsExistingTarget(negatable);
  Group targets = step::Target(call.tp, HINTMSG_NEGATE, negatable, 1, count);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(targets));
  return true;
}

static void negop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  for (Card tc : targets) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
}

static bool in_its_battle(Effect e, Card c) {
  Card self = e.GetHandler();
  return c == self || c == self.GetBattleTarget();
}

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  trap_monsters::Summon(call, kForm, [](Card c) {
    trap_monsters::Give(c, OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                               .SetDescription(aux::Stringid(id, 1))
                               .SetCategory(CATEGORY_DISABLE)
                               .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                               .SetTarget(negtg)
                               .SetOperation(negop));
    trap_monsters::Give(c, FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
                               .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                               .SetTarget(in_its_battle)
                               .SetValue(1));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24440742
