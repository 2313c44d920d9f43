// From your hand or Graveyard: send 1 other card from your hand or field to the Graveyard; Special
// Summon this card. For the rest of the turn you cannot Special Summon from the Extra Deck, except
// DARK Dragon Synchro Monsters. Target 1 face-up monster you control: send 1 Fiend Tuner from your
// hand or Deck to the Graveyard, and increase or decrease the target's Level by 1. Each once per
// turn.
#include "card_script.h"

namespace c25784595 {

constexpr Passcode id = 25784595;

static bool spcost(const Call& call) {
  Query payable = Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD)
                      .Except(call.Handler())
                      .Where([tp = call.tp](Card c) {
                        return c.IsAbleToGraveAsCost() && Duel::GetMZoneCount(tp, c) > 0;
                      });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable);
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, payable), REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
}

static bool splimit(Card c) {
  return c.IsLocation(LOCATION_EXTRA) &&
         !(c.IsType(TYPE_SYNCHRO) && c.IsRace(RACE_DRAGON) && c.IsAttribute(ATTRIBUTE_DARK));
}

static bool lizfilter(Card c) {
  return !c.IsOriginalType(TYPE_SYNCHRO) || c.GetOriginalRace() != RACE_DRAGON ||
         !c.IsOriginalAttribute(ATTRIBUTE_DARK);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) Duel::SpecialSummon(c, call.tp);
  step::LockSpecialSummons(call, splimit, aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp, lizfilter);
}

static bool tgfilter(Card c) {
  return c.IsRace(RACE_FIEND) && c.IsType(TYPE_TUNER) && c.IsAbleToGrave();
}

static bool has_level(Card c) { return c.IsFaceup() && c.HasLevel(); }

static bool lvtg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE) && has_level(call.chkc);
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(has_level);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(monsters) &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(tgfilter));
  }
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void lvop(const Call& call) {
  Card tuner = step::SelectOne(call.tp, HINTMSG_TOGRAVE,
                               Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(tgfilter));
  if (!tuner || Duel::SendtoGrave(tuner, REASON_EFFECT) == 0 || !tuner.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int chosen = Duel::SelectEffect(
      call.tp, {{tc.HasLevel(), aux::Stringid(id, 3)}, {tc.IsLevelAbove(2), aux::Stringid(id, 4)}});
  if (chosen == 0) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, chosen == 1 ? 1 : -1,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25784595
