// If this card is Normal, Special or Flip Summoned: you can target 1 monster your opponent
// controls; destroy it. You can use this effect of this card's name only once per turn. After this
// card battles: you can target 1 Continuous Spell in your Graveyard; add it to your hand. You can
// use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c30411385 {

constexpr Passcode id = 30411385;

static bool recovered(Card c) { return c.IsContinuousSpell() && c.IsAbleToHand(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_LEAVE_GRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                      Own(call.tp, LOCATION_GRAVE).Where(recovered));
      })
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30411385
