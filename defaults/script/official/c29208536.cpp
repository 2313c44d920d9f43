// 2 or more Level 2 monsters. Once per turn: you can detach 1 material from this card, then target
// 1 other face-up card on the field; negate its effects while this card keeps it as a target.
// While this card has a target, neither player can activate cards or effects of cards with any of
// its names.
#include "families/number.h"

namespace c29208536 {

constexpr Passcode id = 29208536;

static Query negatable(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsFaceup).Except(call.Handler());
}

static bool distg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, negatable(call));
}

static bool still_targeted(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void disop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  c.SetCardTarget(tc);
  SingleEffect(c, EFFECT_DISABLE)
      .SetCondition(still_targeted)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool has_target(Effect e) { return e.GetHandler().GetCardTargetCount() > 0; }

static bool named_by_target(Effect e, Effect re, Player) {
  Card activated = re.GetHandler();
  for (Card target : e.GetHandler().GetCardTarget()) {
    for (Passcode code : target.GetCodes()) {
      if (activated.IsCode(code)) return true;
    }
  }
  return false;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 2, .count = 2, .max = Xyz::InfiniteMats});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetCondition(has_target)
      .SetValue(named_by_target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 45}; }

}  // namespace c29208536
