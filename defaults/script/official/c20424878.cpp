// You can target 1 Springans Xyz monster you control; attach this card from your hand, field or
// Graveyard to it as material. You can use this effect of this card's name only once per turn. If
// this card is Normal or Special Summoned: you can target 1 Springans monster, except one of this
// card's name, or the Field Spell of the Springans in your Graveyard; add it to your hand. You can
// use this effect of this card's name only once per turn.
#include "families/springans.h"

namespace c20424878 {

constexpr Passcode id = 20424878;

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return (springans::IsMonster(c) || c.IsCode(springans::kFieldSpell)) && !c.IsCode(id) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, recovered(call));
}

static void thop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::AddToHand(call.tp, Group(tc));
}

static void initial_effect(Card c) {
  springans::AddAttachSelf(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {springans::kFieldSpell, id},
          .listed_series = {SET_SPRINGANS}};
}

}  // namespace c20424878
