// Target 1 Frightfur monster in your Graveyard; Special Summon it. Except the turn this card was
// sent to the Graveyard: you can banish it from your Graveyard, then target 1 of your banished
// Fluffal or Frightfur monsters; return it to the Graveyard.
#include "card_script.h"

namespace c28039390 {

constexpr Passcode id = 28039390;

static bool sptg(const Call& call) {
  Query frightfurs = Own(call.tp, LOCATION_GRAVE)
                         .Where([](Card c) { return c.IsSetCard(SET_FRIGHTFUR); })
                         .Where(step::Summonable(call));
  if (call.chkc) return frightfurs.Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, frightfurs);
  Card tc = step::Target(call.tp, HINTMSG_SPSUMMON, frightfurs).GetFirst();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  return true;
}

static bool tgtg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsMonster() && c.IsSetCard({SET_FLUFFAL, SET_FRIGHTFUR});
  });
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE, banished);
}

static void tgop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoGrave(tc, REASON_EFFECT | REASON_RETURN);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_FRIGHTFUR, SET_FLUFFAL}};
}

}  // namespace c28039390
