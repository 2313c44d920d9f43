// Union, for the monster that it names. Once per turn, while equipped as a Union: change the
// equipped monster's battle position.
#include "card_script.h"

namespace c11678191 {

constexpr Passcode id = 11678191;
constexpr Passcode kCarrier = 84173492;

static bool postg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(call.Handler().GetEquipTarget()));
  return true;
}

static void posop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Duel::ChangePosition(call.Handler().GetEquipTarget(),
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
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCarrier}}; }

}  // namespace c11678191
