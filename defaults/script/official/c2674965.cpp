// Once per turn: you can pay 1000 LP; add 1 Argostars card from your Graveyard or banishment to
// your hand. Each time a Continuous Trap Card is Special Summoned to your field face-up: inflict
// 500 damage to your opponent. Once per chain, when you activate the effect of a Trap or Continuous
// card in a Monster Zone, while an Argostars monster of yours is banished: you can target 1 card
// your opponent controls; negate its effects until the end of this turn.
#include "card_script.h"

namespace c2674965 {

constexpr Passcode id = 2674965;

static bool thfilter(Card c) {
  return c.IsSetCard(SET_ARGOSTARS) && c.IsFaceup() && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(thfilter));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void thop(const Call& call) {
  Query cards =
      Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(aux::NecroValleyFilter(thfilter));
  step::AddToHand(call.tp, cards);
}

static bool damcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsContinuousTrap() && c.IsFaceup() && c.IsControler(tp); });
}

static void damop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
}

static bool discon(const Call& call) {
  const CardSnapshot& link = Duel::GetChainInfo(call.ev).triggering;
  return link.controler == call.tp && (link.type & (TYPE_TRAP | TYPE_CONTINUOUS)) &&
         (link.location & LOCATION_MZONE) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
           return c.IsFaceup() && c.IsMonsterCard() && c.IsSetCard(SET_ARGOSTARS);
         }));
}

static bool distg(const Call& call) {
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_DISABLE, HINTMSG_NEGATE, negatable);
}

static void disop(const Call& call) {
  if (Card target = step::FaceupTarget(call)) {
    target.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(damcon)
      .SetOperation(damop)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(discon)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARGOSTARS}};
}

}  // namespace c2674965
