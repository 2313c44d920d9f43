// You can destroy 2 other monsters in your hand or face-up on your field, including an EARTH
// monster, and Special Summon this card from your hand; if both were EARTH, you can also look at
// your opponent's Extra Deck and banish up to 3 cards from it with different names. If this card is
// destroyed by a card effect: you can Special Summon 1 non-EARTH Wyrm monster from your Graveyard.
// Each effect of this card's name once per turn.
#include "families/true_draco_king.h"

namespace c30539496 {

constexpr Passcode id = 30539496;
// A player under this card's effect may also destroy face-up monsters of the opponent's.
constexpr Passcode CARD_TRUE_KING_CALAMITIES = 88581108;

static bool earth(Card c) { return c.IsAttribute(ATTRIBUTE_EARTH); }

static Group candidates(const Call& call) {
  Card self = call.Handler();
  auto usable = [self](Card c) {
    return c != self && c.IsMonster() && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  };
  Location opposing = Duel::IsPlayerAffectedByEffect(call.tp, CARD_TRUE_KING_CALAMITIES)
                          ? LOCATION_MZONE
                          : LOCATION_NONE;
  return Duel::GetMatchingGroup(
      Places(call.tp, LOCATION_HAND | LOCATION_MZONE, opposing).Where(usable));
}

static Pick pair_pick(Player tp) {
  return {.min = 2,
          .check =
              [tp](const Group& pair) {
                return pair.IsExists(earth) && Duel::GetMZoneCount(tp, pair) > 0;
              },
          .hint = HINTMSG_DESTROY};
}

static bool sptg(const Call& call) {
  Group pool = candidates(call);
  if (call.IsProbe()) {
    return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, {}) && pool.size() >= 2 &&
           aux::CanSelectGroup(pool, pair_pick(call.tp));
  }
  int in_hand = pool.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); });
  if ((pool.size() == 2 && in_hand == 1) || in_hand == 0) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = pool, .count = 2, .player = call.tp});
  } else {
    Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(2, call.tp, LOCATION_MZONE | LOCATION_HAND));
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
}

static void banish_from_extra(const Call& call) {
  Player opponent = call.Opponent();
  Group extra = Duel::GetFieldGroup(opponent, LOCATION_EXTRA).Filter(&Card::IsAbleToRemove);
  if (extra.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Duel::ConfirmCards(call.tp, extra);
  Group banished = aux::SelectUnselectGroup(
      call.tp, extra, {.min = 1, .max = 3, .check = aux::dncheck, .hint = HINTMSG_REMOVE});
  if (!banished.empty()) Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
  Duel::ShuffleExtra(opponent);
}

static void spop(const Call& call) {
  Group pool = candidates(call);
  if (pool.size() < 2 || !pool.IsExists(earth)) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick(call.tp));
  if (pair.size() < 2) return;
  bool both_earth = pair.FilterCount(earth) == 2;
  Card c = call.Handler();
  if (Duel::Destroy(pair, REASON_EFFECT) != 2 || !c.IsRelateToEffect(call.e)) return;
  if (Duel::SpecialSummon(c, call.tp) > 0 && both_earth) banish_from_extra(call);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsRace(RACE_WYRM) && c.IsMonster() && c.IsAttributeExcept(ATTRIBUTE_EARTH);
      })
      .Where(step::Summonable(call));
}

static bool revtg(const Call& call) { return step::FindToSummon(call, revived(call)); }

static void revop(const Call& call) { step::SummonOne(call, revived(call)); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsReason(REASON_EFFECT); })
      .SetTarget(revtg)
      .SetOperation(revop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30539496
