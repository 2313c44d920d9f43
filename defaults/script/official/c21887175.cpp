// 2+ monsters Special Summoned from the Extra Deck. While this Link Summoned card is on the field,
// your opponent cannot target it with card effects, and their monsters cannot target other monsters
// for attacks. Before damage calculation, if this card battles an opponent's Special Summoned
// monster: you can make this card gain ATK equal to that monster's current ATK, during that damage
// calculation only. If this Link Summoned card you control is sent to the Graveyard by your
// opponent: you can shuffle 1 card on the field into the Deck.
#include "card_script.h"

namespace c21887175 {

constexpr Passcode id = 21887175;

static bool from_extra(Card c) {
  return c.IsSpecialSummoned() && c.IsSummonLocation(LOCATION_EXTRA);
}

static bool linked(Effect e) { return e.GetHandler().IsLinkSummoned(); }

static bool other_than_self(Effect e, Card c) { return c != e.GetHandler(); }

// Asked at every chance, after links that may have moved either monster on: the battle's records
// still name a monster that has left it, and this card, once it has left, battles nothing.
static bool atkcon(const Call& call) {
  Card c = call.Handler();
  Card bt = c.GetBattleTarget();
  return c.IsRelateToBattle() && bt && bt.IsRelateToBattle() && bt.IsSpecialSummoned() &&
         bt.IsControler(call.Opponent());
}

static constexpr ResetFlags kUntilCalculated =
    RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL;

static bool atktg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, kUntilCalculated);
  return step::DeclareSelf(call, CATEGORY_ATKCHANGE, PLAYER_0);
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  Card bt = c.GetBattleTarget();
  if (!bt || !c.IsRelateToBattle() || !bt.IsRelateToBattle() || !c.IsFaceup() || !bt.IsFaceup()) {
    return;
  }
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(bt.GetAttack())
      .SetReset(kUntilCalculated)
      .Register();
}

static bool tdcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(call.tp) &&
         c.IsLinkSummoned() && call.rp == call.Opponent();
}

static Query shuffled() { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToDeck); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(shuffled());
  Duel::SetOperationInfo(CATEGORY_TODECK, {.count = 1});
  return true;
}

static void tdop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, shuffled());
  if (card) Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = Filter(from_extra), .min = 2});

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(linked)
      .SetValue(aux::tgoval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(linked)
      .SetValue(other_than_self)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21887175
