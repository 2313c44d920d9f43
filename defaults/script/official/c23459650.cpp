// This card is used to Ritual Summon a Nephthys Ritual Monster. You must also Tribute monsters from
// your hand or field whose total Levels equal or exceed the Level of the Ritual Monster you Ritual
// Summon. If you Tributed 88176533 or 24175232 for this Ritual Summon, you can also destroy 1 card
// on the field.
#include "families/nephthys.h"

namespace c23459650 {

constexpr Passcode id = 23459650;
constexpr Passcode kFirst = 88176533, kSecond = 24175232;

static bool ritual(Card c) { return nephthys::Is(c) && c.IsRitualMonster(); }

static bool counts(Card c) {
  Passcode code = c.IsPreviousLocation(LOCATION_MZONE) ? c.GetPreviousCodeOnField() : c.GetCode();
  return code == kFirst || code == kSecond;
}

static void stage2(const Call& call, const Group& materials, Card) {
  Query others = Both(LOCATION_ONFIELD).Except(call.Handler());
  if (materials.Filter(counts).empty() || !Duel::IsExistingMatchingCard(others)) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Duel::BreakEffect();
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY, others);
  if (card) Duel::Destroy(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ritual::AddProcGreater(c, {.filter = ritual, .stage2 = stage2});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NEPHTHYS},
          .fit_monster = {kFirst, kSecond}};
}

}  // namespace c23459650
