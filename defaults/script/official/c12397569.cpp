// Once per turn: you can send 1 Tistina monster from your Deck to the Graveyard, then, if your
// opponent controls 3 or more face-up cards, you can Special Summon 1 CARD_CRYSTAL_GOD_TISTINA from
// your hand or Deck. If this card in the Field Zone is destroyed by your opponent's card effect:
// you can Special Summon 1 Tistina monster from your Deck or Graveyard.
#include "card_script.h"

namespace c12397569 {

constexpr Passcode id = 12397569;

static bool is_tistina_monster(Card c) { return c.IsSetCard(SET_TISTINA) && c.IsMonster(); }

static Query milled(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return is_tistina_monster(c) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(milled(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, milled(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE) ||
      !step::HasRoom(call.tp) ||
      Duel::GetMatchingGroupCount(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup)) < 3) {
    return;
  }
  Query god = Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([call](Card c) {
    return c.IsCode(CARD_CRYSTAL_GOD_TISTINA) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
  if (!Duel::IsExistingMatchingCard(god) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card summoned = step::SelectOne(call.tp, HINTMSG_SPSUMMON, god);
  if (!summoned) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(summoned, call.tp);
}

static bool spcon(const Call& call) {
  return call.rp == call.Opponent() && (call.r & REASON_EFFECT) &&
         call.Handler().IsPreviousLocation(LOCATION_FZONE);
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([call](Card c) {
    return c.IsSetCard(SET_TISTINA) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call)); }

static void spop(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call).Where(aux::NecroValleyFilter()));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_CRYSTAL_GOD_TISTINA},
          .listed_series = {SET_TISTINA}};
}

}  // namespace c12397569
