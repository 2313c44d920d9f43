// If you control an Aleister monster, or it is in your Graveyard: you can Special Summon this card
// from your hand. If this card is Special Summoned: you can Set 1 card from your Deck that is the
// invocation card or a Spell that names it. When your opponent activates a card or effect in
// response to the activation of a Fusion Monster's effect of yours (Quick Effect): you can banish
// this card; negate that effect, and if you do, banish that card. You can only use each effect of
// this card's name once per turn.
#include "card_script.h"

namespace c10673071 {

constexpr Passcode id = 10673071;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
        return (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) && c.IsSetCard(SET_ALEISTER) &&
               c.IsMonster();
      }));
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return (c.IsCode(CARD_INVOCATION) || (c.IsSpell() && c.ListsCode(CARD_INVOCATION))) &&
           c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SET, settable(call), PLAYER_0);
}

static void setop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_SET, settable(call));
  if (card) Duel::SSet(call.tp, card);
}

static bool negcon(const Call& call) {
  int lower = Duel::GetCurrentChain() - 1;
  if (lower <= 0 || !Duel::IsChainDisablable(call.ev) || call.rp != call.Opponent()) return false;
  LinkInfo below = Duel::GetChainInfo(lower);
  return below.triggering_player == call.tp && (below.triggering.type & TYPE_FUSION);
}

static bool negtg(const Call& call) {
  Card c = call.Handler();
  Card rc = call.re.GetHandler();
  bool related = rc.IsRelateToEffect(call.re);
  if (call.IsProbe()) {
    return c.IsAbleToRemove() &&
           (related ? rc.IsAbleToRemove(call.tp) : Duel::IsPlayerCanRemove(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  if (related) {
    rc.CreateEffectRelation(call.e);
    Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = Group(c) + Group(rc), .count = 1});
  } else {
    Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = c, .count = 1});
    Duel::SetPossibleOperationInfo(
        CATEGORY_REMOVE,
        {.count = 1, .player = rc.GetPreviousControler(), .param = rc.GetPreviousLocation()});
  }
  return true;
}

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Remove(c, POS_NONE, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_REMOVED)) {
    return;
  }
  if (Duel::NegateEffect(call.ev) && step::AnsweredCard(call)) {
    Duel::Remove(call.eg, POS_FACEUP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 2})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_INVOCATION},
          .listed_series = {SET_ALEISTER}};
}

}  // namespace c10673071
