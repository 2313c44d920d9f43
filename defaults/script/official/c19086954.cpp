// Union, for the monster that it names. Once per turn, while equipped as a Union: change the
// equipped monster's battle position.
#include "card_script.h"

namespace c19086954 {

constexpr Passcode id = 19086954;
// The one passcode that the Union procedure's filter accepts as a monster to equip.
constexpr Passcode kCarrier = 73698349;

static bool target(const Call& call) {
  // Nothing is left to check here, as the condition aux::IsUnionState already gates the effect.
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(call.Handler().GetEquipTarget()));
  return true;
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  // Read afresh at resolution rather than kept from activation, so if the equip has ended by then,
  // no monster changes position.
  Card monster = c.GetEquipTarget();
  if (!monster) return;
  // The two positions swap: face-up Attack turns to face-up Defense, and face-up Defense to
  // face-up Attack.
  Duel::ChangePosition(monster,
                       {.faceup_attack = POS_FACEUP_DEFENSE, .faceup_defense = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  aux::AddUnionProcedure(c, [](Card monster) { return monster.IsCode(kCarrier); },
                         {.own_descriptions = true});

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_POSITION)
      .SetCountLimit(1)
      .SetCondition(aux::IsUnionState)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCarrier}}; }

}  // namespace c19086954
