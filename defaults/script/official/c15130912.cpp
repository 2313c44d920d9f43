// Pendulum Effect: you can Special Summon this card into the Main Monster Zone of its column; you
// cannot Special Summon for the rest of this turn, except Vaylantz monsters or from the Extra Deck.
// Once per turn by name. Monster Effect: once per turn by name, if this card was Special Summoned,
// you can target 1 face-up Effect Monster and toss a coin: on heads its effects are negated, on
// tails its ATK is halved. Once per turn by name, if this card moves to another Monster Zone: you
// can target 1 card on the field and toss a coin: on heads destroy it, on tails return it to the
// hand.
#include "families/vaylantz.h"

namespace c15130912 {

constexpr Passcode id = 15130912;

static void lock(const Call& call) { vaylantz::LockOthers(call, id); }

static bool cointg(const Call& call) {
  Query monsters =
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_EFFECT); });
  if (!step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters)) return false;
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  return true;
}

static void coinop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  if (Duel::TossCoin(call.tp, 1).front() == COIN_HEADS) {
    for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
      SingleEffect(c, code)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .RegisterOn(tc);
    }
  } else {
    step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, Half(tc.GetAttack()), RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool fatetg(const Call& call) {
  if (!step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, Both(LOCATION_ONFIELD))) {
    return false;
  }
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  return true;
}

static void fateop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  if (Duel::TossCoin(call.tp, 1).front() == COIN_HEADS) {
    Duel::Destroy(tc, REASON_EFFECT);
  } else {
    Duel::SendtoHand(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  vaylantz::AddColumnSummon(c, id, {}, lock);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COIN | CATEGORY_DISABLE | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsSpecialSummoned(); })
      .SetTarget(cointg)
      .SetOperation(coinop)
      .Register();

  vaylantz::MovedTrigger(c)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_COIN | CATEGORY_DESTROY | CATEGORY_TOHAND)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(fatetg)
      .SetOperation(fateop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_VAYLANTZ},
          .toss_coin = true};
}

}  // namespace c15130912
