// If this card is added to your hand, except by drawing it: you can Special Summon it. Once per
// turn. If a monster is sent to your Graveyard while this card is in your Monster Zone: you can
// make this card's Level 1 higher or 1 lower (up to three times per turn, once per chain).
#include "card_script.h"

namespace c13014905 {

constexpr Passcode id = 13014905;

static bool spcon(const Call& call) { return !call.Handler().IsReason(REASON_DRAW); }

static bool lvcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsMonster() && c.IsControler(tp); });
}

static bool lvtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.HasLevel() && !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESET_CHAIN);
  return step::DeclareSelf(call, CATEGORY_LVCHANGE, call.tp);
}

static void lvop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsFaceup() || !c.IsRelateToEffect(call.e) || !c.HasLevel()) return;
  int option = Duel::SelectEffect(
      call.tp, {{true, aux::Stringid(id, 2)}, {c.IsLevelAbove(2), aux::Stringid(id, 3)}});
  step::Give(c, c, EFFECT_UPDATE_LEVEL, option == 1 ? 1 : -1,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(3)
      .SetCondition(lvcon)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13014905
