// 2 Beast, Beast-Warrior or Winged Beast monsters. You can Special Summon 1 Level 4 or lower Beast,
// Beast-Warrior or Winged Beast monster from your hand, and for the rest of this turn you cannot
// use monsters as Link Material except Beast, Beast-Warrior and Winged Beast monsters. If this card
// is sent to the Graveyard: you can draw 1 card, then place 1 card from your hand on the bottom of
// the Deck. You can use each effect of this card's name only once per turn.
#include "families/tri_brigade.h"

namespace c26847978 {

constexpr Passcode id = 26847978;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return c.IsLevelBelow(4) && tri_brigade::IsOfTheRaces(c) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(summoned(call)) && step::HasRoom(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  tri_brigade::LockLinkMaterials(call, id, kEveryPlace,
                                 EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE);
  step::SummonOne(call, summoned(call));
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetOperationInfo(CATEGORY_TODECK, Amount(call.tp, 1));
  return true;
}

static void drop(const Call&) {
  LinkInfo info = Duel::GetChainInfo(0);
  Player p = info.target_player;
  if (Duel::Draw(p, info.target_param, REASON_EFFECT) == 0) return;
  Duel::ShuffleHand(p);
  Card back = step::SelectOne(p, HINTMSG_TODECK, Own(p, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (!back) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(back, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Link::AddProcedure(c,
                     {.filter = material::OfRace(RACES_BEAST_BWARRIOR_WINGB), .min = 2, .max = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26847978
