// Cannot be Special Summoned. If this card is Tribute Summoned: you can Special Summon Darklord
// monsters from your hand or Deck, up to the number of face-up Effect monsters your opponent
// controls. While you control another Darklord monster, your opponent's card effects cannot target
// this card. Once per turn: you can send cards from the top of your Deck to the Graveyard, one for
// each face-up Darklord monster on the field, and gain 500 Life Points for each Darklord card sent.
#include "card_script.h"

namespace c25451652 {

constexpr Passcode id = 25451652;

static bool darklord_card(Card c) { return c.IsSetCard(SET_DARKLORD); }

static bool faceup_darklord(Card c) { return c.IsFaceup() && c.IsSetCard(SET_DARKLORD); }

static Query opposing_effects(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT);
  });
}

static Query recruits(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where(darklord_card)
      .Where(step::Summonable(call));
}

static bool spcon(const Call& call) { return call.Handler().IsTributeSummoned(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(opposing_effects(call.tp)) &&
           Duel::IsExistingMatchingCard(recruits(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  int effects = Duel::GetMatchingGroupCount(opposing_effects(call.tp));
  Group cards = Duel::GetMatchingGroup(recruits(call));
  int limit = step::IsOneAtATime(call.tp) ? 1 : 5;
  limit = std::min({limit, effects, Duel::GetLocationCount(call.tp, LOCATION_MZONE)});
  if (limit <= 0 || cards.empty()) return;
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, cards, 1, limit);
  Duel::SpecialSummon(picked, call.tp);
}

static bool tgcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsExistingMatchingCard(
      Own(c.GetControler(), LOCATION_MZONE).Where(faceup_darklord).Except(c));
}

static int darklords_on_field() {
  return Duel::GetMatchingGroupCount(Both(LOCATION_MZONE).Where(faceup_darklord));
}

static bool distg(const Call& call) {
  int count = darklords_on_field();
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, count);
  Duel::SetOperationInfo(CATEGORY_DECKDES, Amount(call.tp, count));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 500 * count));
  return true;
}

static void disop(const Call& call) {
  int count = darklords_on_field();
  if (count <= 0 || Duel::DiscardDeck(call.tp, count, REASON_EFFECT) == 0) return;
  int sent =
      Duel::GetOperatedGroup()
          .Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsSetCard(SET_DARKLORD); })
          .size();
  if (sent > 0) Duel::Recover(call.tp, 500 * sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(tgcon)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_RECOVER)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARKLORD}};
}

}  // namespace c25451652
