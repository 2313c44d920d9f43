// You can Special Summon this card from your hand by banishing 1 LIGHT and 1 DARK monster from
// your Graveyard. While a Field Spell is face-up on the field, your opponent cannot target your
// LIGHT and DARK monsters with card effects. You can target cards on the field, up to the number
// of face-up Field Spells; banish them (once per turn).
#include "families/chaos.h"

namespace c26873574 {

constexpr Passcode id = 26873574;

static bool fspfilter(Card c) { return c.IsFaceup() && c.IsSpell() && c.IsType(TYPE_FIELD); }

static int field_spells() {
  return Duel::GetMatchingGroupCount(Both(LOCATION_ONFIELD).Where(fspfilter));
}

static bool rmtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return field_spells() > 0 && step::CanTarget(call, cards);
  Group targets = step::Target(call.tp, HINTMSG_REMOVE, cards, 1, field_spells());
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND,
                price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, chaos::IsBanishable),
                              {.min = 2, .check = chaos::OneLightOneDark()}))
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition([](Effect) { return field_spells() > 0; })
      .SetTarget(aux::TargetBoolFunction(chaos::IsLightOrDark))
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26873574
