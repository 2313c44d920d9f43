// Special Summon 1 Battlin' Boxer card from your hand. Then you can destroy Spells and Traps on the
// field, other than this card, up to the number of face-up Xyz Monsters you control. You can
// activate only 1 card of this name per turn.
#include "families/battlin_boxer.h"

namespace c19544412 {

constexpr Passcode id = 19544412;

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(battlin_boxer::IsMember);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, summonable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
  return true;
}

static void activate(const Call& call) {
  if (!step::SummonOne(call, summonable(call))) return;
  int xyz =
      Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsType(TYPE_XYZ);
      })));
  Group spelltraps = Duel::GetMatchingGroup(
      Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler()));
  if (xyz < 1 || spelltraps.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, spelltraps, 1, xyz);
  Duel::HintSelection(chosen);
  Duel::BreakEffect();
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BATTLIN_BOXER}};
}

}  // namespace c19544412
