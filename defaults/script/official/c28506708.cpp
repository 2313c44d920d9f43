// Once per turn, if you control no monsters and your opponent controls a monster: you can Special
// Summon 1 Worm Reptile from your hand in face-down Defense Position, and show it to your opponent.
#include "families/worm.h"

namespace c28506708 {

constexpr Passcode id = 28506708;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
}

static Query reptiles(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where(worm::IsReptile)
      .Where(step::Summonable(call, {.position = POS_FACEDOWN_DEFENSE}));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, reptiles(call)); }

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp) || !spcon(call)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, reptiles(call));
  if (tc && Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEDOWN_DEFENSE}) > 0) {
    Duel::ConfirmCards(call.Opponent(), tc);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c28506708
