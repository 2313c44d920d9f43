// Activate only if you control no monster in your Main Monster Zones. Target 1 face-down Spell/Trap
// on the field; destroy it. Then, if you have 3 or more Spells in your Graveyard, you can destroy 1
// monster on the field.
#include "families/sky_striker.h"

namespace c25955749 {

constexpr Passcode id = 25955749;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_ONFIELD).Except(call.Handler()).Where([](Card c) {
                                  return c.IsFacedown() && c.IsSpellTrap();
                                }));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Query monsters = Both(LOCATION_MZONE);
  if (!Duel::IsExistingMatchingCard(monsters) || !sky_striker::HasThreeSpellsInGraveyard(call.tp) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Card monster = step::SelectOne(call.tp, HINTMSG_DESTROY, monsters);
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::Destroy(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(sky_striker::MainZonesEmpty)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25955749
