// You can Tribute 1 LIGHT monster; send 1 face-up card with the passcode 53025096 from your field,
// or one from your hand or Deck, to the Graveyard, and if you do, Special Summon this card from
// your hand. If this card destroys a monster by battle and sends it to the Graveyard: you can
// destroy 1 monster your opponent controls.
#include "card_script.h"

namespace c19221310 {

constexpr Passcode id = 19221310;
constexpr Passcode kPartner = 53025096;

static Query partners(Player tp) {
  return Own(tp, LOCATION_ONFIELD | LOCATION_HAND | LOCATION_DECK).Where([](Card p) {
    return p.IsCode(kPartner) && p.IsAbleToGrave() &&
           (p.IsFaceup() || !p.IsLocation(LOCATION_ONFIELD));
  });
}

static TributeOptions tribute(Player tp) {
  return {.filter = [tp](Card m) {
    return m.IsAttribute(ATTRIBUTE_LIGHT) && Duel::GetMZoneCount(tp, m) > 0 &&
           Duel::IsExistingMatchingCard(partners(tp).Except(m));
  }};
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tribute(call.tp));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute(call.tp)), REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         CardsFrom(1, call.tp, LOCATION_ONFIELD | LOCATION_HAND | LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card partner = step::SelectOne(call.tp, HINTMSG_TOGRAVE, partners(call.tp));
  if (!partner || Duel::SendtoGrave(partner, REASON_EFFECT) == 0 ||
      !partner.IsLocation(LOCATION_GRAVE) || !step::HasRoom(call.tp)) {
    return;
  }
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = Duel::GetMatchingGroup(monsters), .count = 1});
  return true;
}

static void desop(const Call& call) {
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_MZONE));
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(aux::bdgcon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c19221310
