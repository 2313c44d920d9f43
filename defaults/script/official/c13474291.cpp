// You can Special Summon this card from your hand by banishing 1 Cloudian monster from your
// Graveyard. Cannot be destroyed by battle; destroyed while in face-up Defense Position. Once per
// turn: you can target 1 face-up monster on the field; place 1 fog counter on it.
#include "card_script.h"
#include "families/cloudian.h"

namespace c13474291 {

constexpr Passcode id = 13474291;

static bool banishable(Card c) { return c.IsMonster() && cloudian::IsCloudian(c); }

static bool ctfilter(Card c) { return c.IsFaceup(); }

static bool cttg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(ctfilter));
}

static void ctop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) tc.AddCounter(COUNTER_FOG, 1);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  cloudian::AddBase(c);

  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_GRAVE, banishable))).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CLOUDIAN},
          .counter_place_list = {COUNTER_FOG}};
}

}  // namespace c13474291
