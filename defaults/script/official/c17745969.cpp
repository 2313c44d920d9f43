// 1 Roid Fusion monster + 1 Roid monster. You can target 1 face-up monster your opponent controls;
// Special Summon 1 Roid monster with ATK less than or equal to that monster's from your Extra Deck
// or Deck. You can use this effect of this card's name only once per turn. Once per turn, during
// the End Phase: you can target 1 other Roid monster in your Main Monster Zone; return it to the
// hand, and if you do, move this card to the zone it left.
#include "families/roid.h"

namespace c17745969 {

constexpr Passcode id = 17745969;

static Location sources(Player tp) {
  return step::HasRoom(tp) ? LOCATION_EXTRA | LOCATION_DECK : LOCATION_EXTRA;
}

static Query summonable(const Call& call, int attack) {
  Player tp = call.tp;
  return Own(tp, sources(tp))
      .Where([attack, tp](Card m) {
        return roid::Is(m) && m.IsAttackBelow(attack) &&
               (!m.IsLocation(LOCATION_EXTRA) || Duel::GetLocationCountFromEx(tp, {}, m) > 0);
      })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  Query targets = Opposing(call.tp, LOCATION_MZONE).Where([&call](Card m) {
    return m.IsFaceup() && Duel::IsExistingMatchingCard(summonable(call, m.GetAttack()));
  });
  if (call.IsProbe()) return step::CanTarget(call, targets);
  step::Target(call.tp, HINTMSG_FACEUP, targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, sources(call.tp)));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, tc.GetAttack()));
  if (m) Duel::SpecialSummon(m, call.tp);
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([](Card m) {
    return m.IsFaceup() && roid::Is(m) && m.IsAbleToHand() && m.GetSequence() < 5;
  });
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsControler(call.tp) || Duel::SendtoHand(tc, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_HAND)) {
    return;
  }
  // The zone it left is this player's: taken meanwhile, this card stays where it now stands.
  Card c = step::FaceupSelf(call);
  if (c && c.IsControler(call.tp)) Duel::MoveSequence(c, tc.GetPreviousSequence());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {[](Card m, const AsMaterial& as) {
                           return m.IsType(TYPE_FUSION, as) && m.IsSetCard(SET_ROID, as);
                         },
                         material::OfArchetype(SET_ROID)});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returnable(call));
      })
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ROID},
          .material_setcode = {SET_ROID}};
}

}  // namespace c17745969
