// 2 Level 7 Dragon monsters. If this card is Xyz Summoned: you can target 1 Dragon Ruler card of
// Level 4 or lower in your Graveyard or face-up among your banished cards; Special Summon 1 Level 7
// or Rank 7 Dragon Ruler card that it mentions from your Deck or face-up banishment, and if you do,
// shuffle the target into the Deck. When your opponent activates a Spell/Trap effect (Quick
// Effect): you can detach 2 materials from this card; negate the activation, and if you do,
// banish that card. You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c30350202 {

constexpr Passcode id = 30350202;

static Query summonable(const Call& call, Card listing) {
  return Own(call.tp, LOCATION_DECK | LOCATION_REMOVED)
      .Where(step::Summonable(call))
      .Where([listing](Card c) {
        return (c.IsLocation(LOCATION_DECK) || c.IsFaceup()) && c.IsSetCard(SET_DRAGON_RULER) &&
               (c.IsLevel(7) || c.IsRank(7)) && listing.ListsCode(c.GetCode());
      });
}

static Query traded(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([call](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DRAGON_RULER) && c.IsLevelBelow(4) && c.IsAbleToDeck() &&
           Duel::IsExistingMatchingCard(summonable(call, c));
  });
}

static bool spcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool sptg(const Call& call) {
  if (call.IsProbe())
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, traded(call));
  Group target = step::Target(call.tp, HINTMSG_TARGET, traded(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_REMOVED));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card sc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, tc));
  if (sc && Duel::SpecialSummon(sc, call.tp, {.position = POS_FACEUP}) > 0 &&
      tc.IsRelateToEffect(call.e)) {
    Duel::BreakEffect();
    Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static bool negcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsSpellTrapEffect() &&
         Duel::IsChainNegatable(call.ev) && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_DRAGON), .level = 7, .count = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndBanish())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(2, 2))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGON_RULER}};
}

}  // namespace c30350202
