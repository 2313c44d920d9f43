// Cannot be Normal Summoned or Set. Must first be Special Summoned (from your hand) by banishing 2
// monsters you control and 1 monster from your Graveyard. Once per turn, if this card is not
// equipped with a monster by this effect: you can target 1 face-up monster your opponent controls;
// equip it to this card. This card gains ATK and DEF equal to the equipped monster's original ATK
// and DEF.
#include "card_script.h"

namespace c14466224 {

constexpr Passcode id = 14466224;

static bool spfilter(Card c) { return c.IsAbleToRemoveAsCost(); }
static bool gfilter(Card c) { return c.IsMonster() && c.IsAbleToRemoveAsCost(); }

static Group field_pool(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(spfilter));
}
static Group grave_pool(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(gfilter).Except(call.c));
}

static Pick from_field(const Call& call, int count) {
  return {.min = count, .check = aux::ChkfMMZ(call.tp), .hint = HINTMSG_REMOVE, .cancelable = true};
}

// The monster from the Graveyard frees no zone, so only those from the field must free one.
static bool spcon(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= -2) return false;
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) {
    return aux::CanSelectGroup(field_pool(call), from_field(call, 3));
  }
  return aux::CanSelectGroup(field_pool(call), from_field(call, 2)) && !grave_pool(call).empty();
}

static Group sptg(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) {
    return aux::SelectUnselectGroup(call.tp, field_pool(call), from_field(call, 3));
  }
  Group picked = aux::SelectUnselectGroup(call.tp, field_pool(call), from_field(call, 2));
  if (picked.empty()) return picked;
  Group buried = aux::SelectUnselectGroup(call.tp, grave_pool(call),
                                          {.min = 1, .hint = HINTMSG_REMOVE, .cancelable = true});
  if (buried.empty()) return buried;
  return picked + buried;
}

static void spop(const Call&, const Group& picked) {
  Duel::Remove(picked, POS_FACEUP, REASON_COST);
}

static bool eqcon(Effect e) {
  return !e.GetHandler().GetEquipGroup().IsExists([](Card ec) { return ec.HasFlagEffect(id); });
}

static bool eqfilter(Card c) { return c.IsFaceup() && c.IsAbleToChangeControler(); }

static bool eqtg(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(eqfilter);
  return step::TargetAndDeclare(call, CATEGORY_EQUIP, HINTMSG_EQUIP, monsters, 1, 1, call.tp);
}

static bool filter(Card ec, Card, Player tp) { return ec.IsControler(tp.Opponent()); }

static void equipop(Card c, Effect e, Player tp, Card tc) {
  int attack = std::max(tc.GetTextAttack(), 0);
  int defense = std::max(tc.GetTextDefense(), 0);
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc, id, /*face_up=*/true)) return;
  for (auto [code, value] :
       {std::pair(EFFECT_UPDATE_ATTACK, attack), {EFFECT_UPDATE_DEFENSE, defense}}) {
    if (value <= 0) continue;
    EquipEffect(c, code)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
        .SetValue(value)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
}

static void eqop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) equipop(call.Handler(), call.e, call.tp, tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, Price{.payable = spcon, .pick = sptg, .pay = spop}).Register();

  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1)
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.condition = eqcon, .accepts = filter, .equip = equipop});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14466224
