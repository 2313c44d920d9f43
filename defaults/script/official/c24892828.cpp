// You can target 1 face-up Tistina monster you control, except a card of this name; Special Summon
// this card from your hand, and if you do, its Level becomes that monster's. You can target 1 Aqua
// Xyz monster you control; attach this card from your Graveyard to it as material. You can use each
// effect of this card's name only once per turn.
#include "card_script.h"

namespace c24892828 {

constexpr Passcode id = 24892828;

static Query copied(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_TISTINA) && c.IsMonster() && c.HasLevel() &&
           !c.IsCode(id);
  });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.chkc) return copied(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(copied(call)) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  step::Target(call.tp, HINTMSG_FACEUP, copied(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.HasLevel() || c.GetLevel() == tc.GetLevel()) return;
  SingleEffect(c, EFFECT_CHANGE_LEVEL)
      .SetValue(tc.GetLevel())
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static Query xyz_monsters(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_MZONE).Where([call, c](Card x) {
    return x.IsFaceup() && x.IsRace(RACE_AQUA) && x.IsType(TYPE_XYZ) &&
           c.IsCanBeXyzMaterial(x, call.tp, REASON_EFFECT);
  });
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, xyz_monsters(call));
  step::Target(call.tp, HINTMSG_FACEUP, xyz_monsters(call));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && !tc.IsImmuneToEffect(call.e) && c.IsCanBeXyzMaterial(tc, call.tp, REASON_EFFECT)) {
    Duel::Overlay(tc, c);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TISTINA}};
}

}  // namespace c24892828
