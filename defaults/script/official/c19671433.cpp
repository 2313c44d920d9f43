// Reveal the Starfrost or 1 Mannadium monster in your hand; draw 2 cards, then place 1 card from
// your hand on the bottom of the Deck. You can only activate this card's name once per turn. You
// can banish this card from your Graveyard, then target 1 monster you control with 1500 ATK and
// 2100 DEF that is not a Tuner; it becomes a Tuner until the end of this turn. You can only use
// this effect of this card's name once per turn.
#include "families/mannadium.h"

namespace c19671433 {

constexpr Passcode id = 19671433;

static bool revealed(Card c) {
  return c.IsCode(CARD_VISAS_STARFROST) || (mannadium::Is(c) && c.IsMonster());
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void drop() {
  LinkInfo link = Duel::GetChainInfo();
  Player p = link.target_player;
  if (Duel::Draw(p, link.target_param, REASON_EFFECT) != link.target_param) return;
  Duel::ShuffleHand(p);
  Card card = step::SelectOne(p, HINTMSG_TODECK, Own(p, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (!card) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(card, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static Query tunable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && mannadium::HasStarfrostStats(c) && !c.IsType(TYPE_TUNER);
  });
}

static bool tntg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, tunable(call));
}

static void tnop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_ADD_TYPE, TYPE_TUNER, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, revealed), {.shuffle = true}))
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tntg)
      .SetOperation(tnop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST},
          .listed_series = {SET_MANNADIUM}};
}

}  // namespace c19671433
