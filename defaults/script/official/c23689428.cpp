// 1 non-Link Infinitrack monster. If this card is sent from the field to the Graveyard: you can
// target 1 Xyz monster you control; attach this card to it as material. A Machine Xyz monster with
// this card as material cannot be destroyed by card effects. You can only use this effect of this
// card's name once per turn.
#include "card_script.h"

namespace c23689428 {

constexpr Passcode id = 23689428;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_INFINITRACK, as) && !c.IsType(TYPE_LINK, as);
}

static bool attcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool atttg(const Call& call) {
  Query xyz =
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); });
  if (call.IsProbe()) return step::CanTarget(call, xyz);
  step::Target(call.tp, HINTMSG_TARGET, xyz);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void attop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || tc.IsImmuneToEffect(call.e)) return;
  Duel::Overlay(tc, c);
}

static bool machine_xyz(Effect e) {
  Card xyz = e.GetHandler();
  return xyz.GetOriginalRace() == RACE_MACHINE && xyz.IsType(TYPE_XYZ);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = matfilter, .min = 1, .max = 1});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(attcon)
      .SetTarget(atttg)
      .SetOperation(attop)
      .Register();

  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_XMATERIAL)
      .SetCode(EFFECT_INDESTRUCTABLE_EFFECT)
      .SetProperty(EFFECT_FLAG_SINGLE_RANGE)
      .SetRange(LOCATION_MZONE)
      .SetCondition(machine_xyz)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23689428
