// This card also has the name of the card it lists. Send 1 Trap from your hand or field to the
// Graveyard: Special Summon from your Extra Deck the Fusion monster that names it as its material,
// ignoring its summoning conditions. You can activate only 1 card with this name per turn.
#include "card_script.h"

namespace c11082056 {

constexpr Passcode id = 11082056;
constexpr Passcode kAlsoNamed = 10000060;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query fusions(const Call& call, Passcode trap) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp, trap](Card c) {
        Passcode named = c.GetMetatable().material_trap;
        return c.IsType(TYPE_FUSION) && named != 0 && named == trap &&
               Duel::GetLocationCountFromEx(tp, {}, c) > 0;
      })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static Query traps(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where([call](Card c) {
    return c.IsTrap() && c.IsAbleToGrave() &&
           Duel::IsExistingMatchingCard(fusions(call, c.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_FMATERIAL, traps(call));
  if (!trap || trap.IsImmuneToEffect(call.e)) return;
  if (trap.IsOnField() && trap.IsFacedown()) Duel::ConfirmCards(call.Opponent(), trap);
  if (Duel::SendtoGrave(trap, REASON_EFFECT) == 0 || !trap.IsLocation(LOCATION_GRAVE)) return;
  bool was_faceup =
      trap.IsPreviousLocation(LOCATION_ONFIELD) && trap.IsPreviousPosition(POS_FACEUP);
  Passcode named = was_faceup ? trap.GetPreviousCodeOnField() : trap.GetCode();
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions(call, named));
  if (!fusion) return;
  Duel::BreakEffect();
  if (Duel::SpecialSummon(fusion, call.tp, kIgnoringConditions) == 0) return;
  fusion.CompleteProcedure();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_ADD_CODE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(kAlsoNamed)
      .Register();

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kAlsoNamed, id}};
}

}  // namespace c11082056
