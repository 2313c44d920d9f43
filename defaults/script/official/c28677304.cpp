// NEOS + the listed LIGHT NEO-SPACIAN
// Must first be Special Summoned from the Extra Deck by shuffling the above cards you control into
// the Deck. You can target 1 face-up Effect Monster on the field; negate its effects, for as long
// as this card remains face-up on the field and that monster stays its target. During the End
// Phase: shuffle this card into the Extra Deck.
#include "families/hero.h"

namespace c28677304 {

constexpr Passcode id = 28677304;

static bool negcon(const Call& call) { return call.Handler().GetCardTargetCount() == 0; }

static bool negfilter(Card c) { return c.IsFaceup() && c.IsType(TYPE_EFFECT); }

static bool negtg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(negfilter);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, monsters);
}

static bool still_targeted(Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); }

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  c.SetCardTarget(tc);
  SingleEffect(c, EFFECT_DISABLE)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(still_targeted)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_NEOS, 43237273});
  hero::AddNeosContactProc(c);
  aux::EnableNeosReturn(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO, SET_NEOS, SET_NEO_SPACIAN}};
}

}  // namespace c28677304
