// You can discard 1 other HERO monster: Special Summon this card from your hand. You can only use
// this effect of this card's name once per turn. If this card is Normal or Special Summoned: you
// can place 1 Vision HERO monster of another name from your Deck face-up in your Spell & Trap Zone
// as a Continuous Trap; for the rest of this turn you cannot Special Summon from the Extra Deck,
// except HERO monsters. You can only use this effect of this card's name once per turn.
#include "families/hero.h"

namespace c18094166 {

constexpr Passcode id = 18094166;

static Query placed(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_VISION_HERO) && c.IsMonster() && !c.IsForbidden() && !c.IsCode(id);
  });
}

static bool pltg(const Call& call) {
  return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingMatchingCard(placed(call));
}

static bool outside_heroes_in_extra(Card c) {
  return !c.IsSetCard(SET_HERO) && c.IsLocation(LOCATION_EXTRA);
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card picked = step::SelectOne(call.tp, HINTMSG_TOFIELD, placed(call));
  if (picked && Duel::MoveToField(picked, call.tp, {.to = call.tp, .location = LOCATION_SZONE})) {
    step::Give(call.Handler(), picked, EFFECT_CHANGE_TYPE, TYPE_TRAP | TYPE_CONTINUOUS,
               RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET), EFFECT_FLAG_CANNOT_DISABLE);
  }
  step::LockSpecialSummons(call, outside_heroes_in_extra, aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalSetCard(SET_HERO); });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther(hero::IsMonster))
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(pltg)
      .SetOperation(plop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO, SET_VISION_HERO}};
}

}  // namespace c18094166
