// 3 Level 9 LIGHT monsters, or 1 monster that counts as the card this card names. This card gains
// 200 ATK for each material attached to it. Once per turn: you can target 1 or 2 Spells or Traps
// your opponent controls; attach them to this card as material. You can detach 1 material from
// this card; its original ATK becomes 1500 until the end of this turn, and it can attack directly
// this turn.
#include "families/number.h"

namespace c16110708 {

constexpr Passcode id = 16110708;
constexpr Passcode kBase = 63767246;

static bool counts_as_base(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSummonCode(kBase, as);
}

static int attack(Effect e) { return 200 * e.GetHandler().GetOverlayCount(); }

static Filter attachable(const Call& call) {
  return [xyz = call.Handler(), tp = call.tp](Card c) {
    return c.IsSpellTrap() && c.IsCanBeXyzMaterial(xyz, tp, REASON_EFFECT);
  };
}

static bool mattg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(attachable(call));
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group targets = step::Target(call.tp, HINTMSG_XMATERIAL, cards, 1, 2);
  Duel::SetChainLimit(
      [targets](Effect response) { return !targets.IsContains(response.GetHandler()); });
  return true;
}

static void matop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.IsImmuneToEffect(call.e)) return;
  Group attached =
      Duel::GetTargetCards(call.e).Filter([fits = attachable(call), e = call.e](Card tc) {
        return fits(tc) && !tc.IsImmuneToEffect(e);
      });
  if (!attached.empty()) Duel::Overlay(c, attached, true);
}

static bool atkcon(const Call& call) { return !call.Handler().IsBaseAttack(1500); }

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (c.IsFaceup()) {
    step::Give(c, c, EFFECT_SET_BASE_ATTACK, 1500, RESETS_STANDARD_DISABLE_PHASE_END);
  }
  // Face-up or not, it may attack directly this turn.
  SingleEffect(c, EFFECT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3205))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_LIGHT),
                        .level = 9,
                        .count = 3,
                        .alternative = counts_as_base,
                        .description = aux::Stringid(id, 0)});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(attack).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kBase}, .xyz_number = 38};
}

}  // namespace c16110708
