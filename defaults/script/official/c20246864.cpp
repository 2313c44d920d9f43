// If all monsters you control are Windwitch monsters: you can Special Summon this card from your
// hand. You can only use this effect of this card's name once per turn. Once per turn: you can
// increase this card's Level by 1. A WIND Synchro Monster summoned using this card as material
// cannot be destroyed by battle.
#include "families/windwitch.h"

namespace c20246864 {

constexpr Passcode id = 20246864;

static bool spcon(const Call& call) {
  Group monsters = Duel::GetFieldGroup(call.tp, LOCATION_MZONE);
  return !monsters.empty() &&
         monsters.IsExists([](Card c) { return c.IsFaceup() && windwitch::IsMonster(c); },
                           monsters.size());
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().HasLevel();
  return step::DeclareSelf(call, CATEGORY_LVCHANGE, PLAYER_0);
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) step::Give(c, c, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool giftcon(const Call& call) {
  return call.r == REASON_SYNCHRO && call.Handler().GetReasonCard().IsAttribute(ATTRIBUTE_WIND);
}

static void giftop(const Call& call) {
  Card synchro = call.Handler().GetReasonCard();
  synchro.RegisterEffect(SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
                             .SetDescription(aux::SystemString(3000))
                             .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                             .SetValue(1)
                             .SetReset(RESET_EVENT | RESETS_STANDARD));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_LVCHANGE)
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(giftcon)
      .SetOperation(giftop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WINDWITCH}};
}

}  // namespace c20246864
