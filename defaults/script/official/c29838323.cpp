// You can target 1 face-up card you control; destroy it, and if you do, Special Summon 1 Crystron
// Tuner from your Deck. You cannot Special Summon monsters from the Extra Deck for the rest of this
// turn, except Machine Synchro Monsters. You can banish this card from your Graveyard; add 1
// Crystron monster from your Deck to your hand, except a card with this name. You can use only 1
// effect of this card's name per turn, and only once that turn.
#include "families/crystron.h"

namespace c29838323 {

constexpr Passcode id = 29838323;

static Query destroyed(const Call& call) {
  bool full = Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0;
  return Own(call.tp, LOCATION_ONFIELD).Where([full](Card c) {
    return c.IsFaceup() && (!full || (c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5));
  });
}

static Query tuners(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where([e, tp](Card c) {
    return crystron::IsMember(c) && c.IsType(TYPE_TUNER) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    if (!call.chkc && (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 0 ||
                       !Duel::IsExistingMatchingCard(tuners(call)))) {
      return false;
    }
    return step::CanTarget(call, destroyed(call));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0 && step::HasRoom(call.tp)) {
    Card tuner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, tuners(call));
    if (tuner) Duel::SpecialSummon(tuner, call.tp, {.position = POS_FACEUP});
  }
  step::LockExtraDeckExcept(call, {.type = TYPE_SYNCHRO, .race = RACE_MACHINE},
                            aux::Stringid(id, 2));
}

static bool searched(Card c) { return crystron::IsMember(c) && c.IsMonster() && !c.IsCode(id); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CRYSTRON}};
}

}  // namespace c29838323
