// During your Main Phase 1, FIRE Dragon monsters you control are unaffected by your opponent's
// activated effects. You can add 1 Tenpai Dragon monster from your Deck to your hand, then discard
// 1 card. You can use this effect of this card's name only once per turn. If this card is destroyed
// during the Battle Phase: you can target 1 Dragon Synchro Monster you control; its ATK becomes
// double its current ATK.
#include "card_script.h"

namespace c30336082 {

constexpr Passcode id = 30336082;

static bool immune_con(Effect e) {
  return Duel::IsTurnPlayer(e.GetHandlerPlayer()) && Duel::IsPhase(PHASE_MAIN1);
}

static bool is_fire_dragon(Effect, Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_DRAGON);
}

static bool immune_value(Effect e, Effect re) {
  return re.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent() && re.IsActivated();
}

static Query tenpai_in_deck(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_TENPAI_DRAGON) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(tenpai_in_deck(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.tp, .param = 1});
  return true;
}

static void thop(const Call& call) {
  Card picked = step::SelectOne(call.tp, HINTMSG_ATOHAND, tenpai_in_deck(call.tp));
  if (!picked || Duel::SendtoHand(picked, REASON_EFFECT) <= 0) return;
  Duel::ConfirmCards(call.Opponent(), picked);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static bool atkcon(const Call&) { return Duel::IsBattlePhase(); }

static bool atktg(const Call& call) {
  Query synchros = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_SYNCHRO);
  });
  if (call.IsProbe()) return step::CanTarget(call, synchros);
  Group target = step::Target(call.tp, HINTMSG_ATKDEF, synchros);
  Duel::SetOperationInfo(
      CATEGORY_ATKCHANGE,
      {.cards = target, .count = 1, .player = call.tp, .param = target.GetFirst().GetAttack()});
  return true;
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() * 2);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_IMMUNE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(immune_con)
      .SetTarget(is_fire_dragon)
      .SetValue(immune_value)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TENPAI_DRAGON}};
}

}  // namespace c30336082
