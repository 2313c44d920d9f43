// What the Power Patron cards share: the test of membership, and the effect of their Pendulum
// monsters that banishes the top of the Deck face-down and trades the monster for one named monster
// of the Extra Deck.
#pragma once

#include "card_script.h"

namespace power_patron {

inline bool Is(Card c) { return c.IsSetCard(SET_POWER_PATRON); }

struct Transformation {
  Passcode id;
  int slot;         // of the card's own count
  int description;  // of its own texts
  Passcode into;    // the monster that it becomes
  SummonType type;  // summoned as if by this kind of summon
};

namespace detail {

inline Group TopThree(Player tp) { return Duel::GetDecktopGroup(tp, 3); }

inline bool BanishTopThree(const Call& call) {
  Group top = TopThree(call.tp);
  if (call.IsProbe()) {
    return top.size() == 3 &&
           top.FilterCount([](Card c) { return c.IsAbleToRemoveAsCost(POS_FACEDOWN); }) == 3;
  }
  Duel::DisableShuffleCheck();
  Duel::Remove(top, POS_FACEDOWN, REASON_COST);
  return true;
}

inline Query Summonable(const Call& call, Passcode into, SummonType type, Group leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([call, into, type, leaving](Card c) {
    return c.IsCode(into) && c.IsCanBeSpecialSummoned(call.e, call.tp, {.type = type}) &&
           Duel::GetLocationCountFromEx(call.tp, leaving, c) > 0;
  });
}

}  // namespace detail

// "You can banish the top 3 cards of your Deck face-down; destroy this card, and if you do,
// Special Summon 1 `into` from your Extra Deck, treated as a Synchro or Fusion Summon."
inline Effect AddTransformation(Card c, const Transformation& t) {
  auto target = [into = t.into, type = t.type](const Call& call) {
    Card self = call.Handler();
    if (call.IsProbe()) {
      return Duel::IsExistingMatchingCard(detail::Summonable(call, into, type, self));
    }
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(self));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
    return true;
  };
  auto operation = [into = t.into, type = t.type](const Call& call) {
    Card self = step::RelatedSelf(call);
    if (!self || Duel::Destroy(self, REASON_EFFECT) == 0) return;
    Card monster =
        step::SelectOne(call.tp, HINTMSG_SPSUMMON, detail::Summonable(call, into, type, {}));
    if (!monster) return;
    monster.SetMaterial({});
    if (Duel::SpecialSummon(monster, call.tp, {.type = type}) > 0) monster.CompleteProcedure();
  };
  return Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(t.id, t.description))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {t.id, t.slot})
      .SetCost(Cost::Replaceable(detail::BanishTopThree))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// The condition of a trigger that answers this card being added face-up to the Extra Deck.
inline bool AddedFaceupToExtra(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_EXTRA) && c.IsFaceup();
}

}  // namespace power_patron
