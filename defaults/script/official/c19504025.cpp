// Enneacraft Trap. Once per turn by name: place the Enneacraft Field Spell from the Deck or
// Graveyard in the Field Zone, or, while that Field Spell stands face-up and a card is in the
// Pendulum Zones, negate up to as many face-up cards of the opponent as those Zones hold. From the
// Graveyard, when the opponent activates a card or effect, banish it to turn up to as many
// Enneacraft monsters face-down.
#include "families/enneacraft.h"

namespace c19504025 {

constexpr Passcode id = 19504025;
constexpr int kPlace = 1;

static bool field_spell(Card c) { return c.IsCode(enneacraft::kField) && !c.IsForbidden(); }

static Query opposing_negatable(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsNegatable();
  });
}

static bool can_negate(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(enneacraft::kField);
         })) &&
         Duel::GetFieldGroupCount(tp, LOCATION_PZONE) > 0 &&
         Duel::IsExistingMatchingCard(opposing_negatable(tp));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return can_negate(call.tp) ||
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(field_spell));
  }
  Duel::SetPossibleOperationInfo(
      CATEGORY_DISABLE, {.count = 1, .player = call.Opponent(), .param = LOCATION_ONFIELD});
  return true;
}

static void operation(const Call& call) {
  Query placeable =
      Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter(field_spell));
  bool can_place = Duel::IsExistingMatchingCard(placeable);
  int zones = Duel::GetFieldGroupCount(call.tp, LOCATION_PZONE);
  int option = kPlace;
  if (can_negate(call.tp)) {
    option = Duel::SelectEffect(call.tp,
                                {{can_place, aux::Stringid(id, 2)}, {true, aux::Stringid(id, 3)}});
  }
  if (option == kPlace) {
    Card field = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable);
    if (field) Duel::PlaceFieldSpell(field, call.tp);
    return;
  }
  Group negated = step::Select(call.tp, HINTMSG_NEGATE, opposing_negatable(call.tp), 1, zones);
  if (negated.empty()) return;
  Duel::HintSelection(negated);
  for (Card card : negated) card.NegateEffects(call.Handler(), RESET_NONE, true);
}

static bool facedownable(Card c) { return enneacraft::IsEnneacraft(c) && c.IsCanTurnSet(); }

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_PZONE) > 0 &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(facedownable));
  }
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void setop(const Call& call) {
  int limit = Duel::GetFieldGroupCount(call.tp, LOCATION_PZONE);
  if (limit == 0) return;
  Group monsters = step::Select(call.tp, HINTMSG_POSCHANGE,
                                Own(call.tp, LOCATION_MZONE).Where(facedownable), 1, limit);
  if (monsters.empty()) return;
  Duel::HintSelection(monsters);
  Duel::ChangePosition(monsters, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition([](const Call& call) { return call.ep == call.Opponent(); })
      .SetCost(Cost::SelfBanish)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {enneacraft::kField},
          .listed_series = {SET_ENNEACRAFT}};
}

}  // namespace c19504025
