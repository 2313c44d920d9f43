// Special Summon this card as an Effect Monster (Rock, EARTH, Level 7, ATK 0, DEF 2500). It is
// also still a Trap. If it was summoned this way: while another face-up Trap Card is in a Monster
// Zone, your opponent's effects cannot target it; and when another card you controlled is Special
// Summoned from the Spell & Trap Zone, you can target 1 card on the field and destroy it.
#include "families/trap_monsters.h"

namespace c23626223 {

constexpr Passcode id = 23626223;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 0,
                                       .defense = 2500,
                                       .level = 7,
                                       .race = RACE_ROCK,
                                       .attribute = ATTRIBUTE_EARTH,
                                       .by_itself = true};

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }
static void activate(const Call& call) { trap_monsters::Summon(call, kForm); }

static bool by_itself(Card c) { return c.IsSummonType(trap_monsters::kByItself); }

static bool protected_now(Effect e) {
  Card c = e.GetHandler();
  return by_itself(c) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Except(c).Where([](Card t) {
           return t.IsFaceup() && t.IsTrapCard();
         }));
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  Player tp = call.tp;
  return by_itself(c) && !call.eg.IsContains(c) && call.eg.IsExists([tp](Card s) {
    return s.IsSummonLocation(LOCATION_STZONE) && s.IsPreviousControler(tp);
  });
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(protected_now)
      .SetValue(aux::tgoval)
      .Register();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23626223
