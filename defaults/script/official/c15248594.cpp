// 1 Tuner + 1 or more non-Tuner monsters. If this card destroys a monster by battle: you can target
// up to 2 cards your opponent controls; destroy them. If this card is destroyed by battle, or by an
// opponent's card effect: you can add 1 Mathmech Spell or Trap from your Deck to your hand. You can
// only use each effect of this card's name once per turn.
#include "families/mathmech.h"

namespace c15248594 {

constexpr Passcode id = 15248594;

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_ONFIELD), 1, 2);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && call.rp == call.Opponent());
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(aux::bdcon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return mathmech::Is(t) && t.IsSpellTrap(); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MATHMECH}};
}

}  // namespace c15248594
