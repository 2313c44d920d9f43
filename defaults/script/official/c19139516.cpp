// If this face-up Defense Position card is attacked: destroy it at the end of the Battle Phase. If
// this card is destroyed by a Scrap card's effect and sent to the Graveyard: you can target 1 Scrap
// monster in your Graveyard, except a card of this name; add it to your hand.
#include "card_script.h"

namespace c19139516 {

constexpr Passcode id = 19139516;

static void flagop(const Call& call) {
  Card c = call.Handler();
  if (c.IsPosition(POS_FACEUP_DEFENSE)) {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
  }
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return call.Handler().HasFlagEffect(id);
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return call.re && c.IsReason(REASON_EFFECT) && c.IsLocation(LOCATION_GRAVE) &&
         call.re.GetHandler().IsSetCard(SET_SCRAP);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_SCRAP) && c.IsMonster() && c.IsAbleToHand() && !c.IsCode(id);
  });
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BE_BATTLE_TARGET)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(flagop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(returned))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SCRAP}};
}

}  // namespace c19139516
