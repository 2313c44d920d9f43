// Your opponent's monsters must attack, and must attack this card. You can reveal this card in your
// hand; add 1 Nouvelles monster from your Deck to your hand, then shuffle this card into the Deck.
// (Quick Effect): you can Tribute 1 Attack Position monster on the field, and if you do, Special
// Summon 1 of the card it names with 2000 ATK from your hand or Deck, ignoring its revive limit.
// You can only use each effect of this card's name once per turn.
#include "families/nouvelles.h"

namespace c28306253 {

constexpr Passcode id = 28306253;
constexpr Passcode kNamed = 30243636;

static bool attacks_this(Effect e, Card c) { return c == e.GetHandler(); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return nouvelles::Is(c) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToDeck() && Duel::IsExistingMatchingCard(searched(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(call.Handler()));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SearchOne(call.tp, searched(call));
  if (!card) return;
  if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static Query tributes(const Call& call) {
  return Both(LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsAttackPos() && c.IsReleasableByEffect() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call, nouvelles::kIgnoringReviveLimit)](Card c) {
        return c.IsCode(kNamed) && c.IsAttack(2000) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(tributes(call)) &&
           Duel::IsExistingMatchingCard(called(call));
  }
  Duel::SetOperationInfo(CATEGORY_RELEASE, CardsFrom(1, PLAYER_EITHER, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card tribute = step::SelectOne(call.tp, HINTMSG_RELEASE, tributes(call));
  if (!tribute) return;
  Duel::HintSelection(tribute);
  if (Duel::Release(tribute, REASON_EFFECT) == 0 || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, nouvelles::kIgnoringReviveLimit);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK_MONSTER)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(attacks_this)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_RECIPE, SET_NOUVELLES}};
}

}  // namespace c28306253
