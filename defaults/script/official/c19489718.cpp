// If this card is Ritual Summoned: you can add 1 Magikey card from your Deck to your hand. You can
// use this effect of this card's name only once per turn. Once per turn, when this card battles a
// monster whose Attribute one of the Normal or Magikey monsters in your Graveyard has: you can
// place any number of cards from your hand on the bottom of the Deck; negate that monster's effects
// until the end of this turn, then draw as many cards as you placed.
#include "families/magikey.h"

namespace c19489718 {

constexpr Passcode id = 19489718;

static bool thcon(const Call& call) { return call.Handler().IsRitualSummoned(); }

static Query searched(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(magikey::Is); }

static std::int64_t grave_attributes(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where(magikey::IsNormalOrMagikey))
      .GetBitwiseOr([](Card c) { return c.GetAttribute(); });
}

static bool negcon(const Call& call) {
  Card bt = call.Handler().GetBattleTarget();
  return bt && bt.IsFaceup() && !bt.IsStatus(STATUS_DISABLED) &&
         (bt.GetAttribute() & grave_attributes(call.tp)) != 0;
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, {.count = 1, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.Handler().GetBattleTarget()));
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 0, .player = call.tp});
  return true;
}

static void negop(const Call& call) {
  int hand = Duel::GetFieldGroupCount(call.tp, LOCATION_HAND);
  if (hand == 0) return;
  Group picked = step::Select(call.tp, HINTMSG_TODECK, returned(call), 1, hand);
  if (picked.empty()) return;
  if (Duel::SendtoDeck(picked, SEQ_DECKBOTTOM, REASON_EFFECT, call.tp) == 0) return;
  if (picked.IsExists([](Card c) { return !c.IsLocation(LOCATION_DECK); })) return;
  // Back on the field as a new card, this card battles nothing, though the battle still names the
  // monster it battled.
  Card c = call.Handler();
  Card bt = c.IsRelateToBattle() ? c.GetBattleTarget() : Card();
  if (!bt || !bt.IsRelateToBattle() || !bt.IsFaceup() || !bt.IsControler(call.Opponent()) ||
      bt.IsImmuneToEffect(call.e) || bt.IsDisabled()) {
    return;
  }
  bt.NegateEffects(c, RESETS_STANDARD_PHASE_END);
  Duel::BreakEffect();
  Duel::Draw(call.tp, picked.size(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DISABLE | CATEGORY_DRAW)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGIKEY}};
}

}  // namespace c19489718
