// Cannot be Special Summoned except from your hand by Tributing 1 of the monster that it names
// while the named Field Spell is on the field. You can discard 1 LIGHT card, while that Field Spell
// is on your field: destroy all monsters your opponent controls.
#include "card_script.h"

namespace c18378582 {

constexpr Passcode id = 18378582;
constexpr Passcode kTribute = 66073051;

static bool hspfilter(Card c) { return c.IsCode(kTribute); }

static bool sanctuary(Card c) { return c.IsFaceup() && c.IsCode(CARD_SANCTUARY_SKY); }

static bool sanctuary_anywhere(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(sanctuary)) ||
         Duel::IsEnvironment(CARD_SANCTUARY_SKY);
}

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(sanctuary)) ||
         Duel::IsEnvironment(CARD_SANCTUARY_SKY, call.tp);
}

static bool light(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }

static Query opposing_monsters(const Call& call) { return Opposing(call.tp, LOCATION_MZONE); }

static bool destg(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(opposing_monsters(call));
  if (call.IsProbe()) return !monsters.empty();
  return step::Declare(call, CATEGORY_DESTROY, TheCards(monsters));
}

static void desop(const Call& call) {
  if (!descon(call)) return;
  Duel::Destroy(Duel::GetMatchingGroup(opposing_monsters(call)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND, price::Tribute(hspfilter).If(sanctuary_anywhere))
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetCost(Cost::DiscardToGrave(light))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kTribute, CARD_SANCTUARY_SKY}};
}

}  // namespace c18378582
