// Target 1 Shaddoll monster in your Graveyard; Special Summon it in face-up or face-down Defense
// Position. You can banish this card and 1 other Shaddoll card from your Graveyard; change 1
// face-down monster you control to face-up Defense Position, or 1 monster you control to face-down
// Defense Position. You can use only 1 effect of this card's name per turn, and only once that
// turn.
#include "families/shaddoll.h"

namespace c23912837 {

// Registers an activation that revives a targeted Shaddoll monster in Defense Position, and a
// Graveyard effect that flips or sets one of the player's monsters. The revival picks its target
// in sptg, and spop acts only if that target is still related. The Graveyard effect targets
// nothing: postg fixes the mode and keeps it in the effect's label, and posop reads the label and
// picks the monster at resolution.
constexpr Passcode id = 23912837;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(shaddoll::SummonableInDefense(call));
}

static bool sptg(const Call& call) {
  // Room matters only when asking whether the effect can be activated; a call that checks one
  // candidate target through chkc skips this test.
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) shaddoll::SummonInDefense(call, tc);
}

// Leaves out the card itself, which poscost banishes as well, so it cannot count as its own
// partner.
static Query banished_with(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card t) {
    return shaddoll::Is(t) && t.IsAbleToRemoveAsCost();
  });
}

static bool poscost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(banished_with(call));
  }
  Group g = step::Select(call.tp, HINTMSG_REMOVE, banished_with(call));
  Duel::Remove(g + c, POS_FACEUP, REASON_COST);
  return true;
}

static Query flippable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFacedown() && m.IsCanChangePosition();
  });
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(&Card::IsCanTurnSet);
}

static bool postg(const Call& call) {
  bool flip = Duel::IsExistingMatchingCard(flippable(call));
  bool set = Duel::IsExistingMatchingCard(settable(call));
  if (call.IsProbe()) return flip || set;
  int option =
      Duel::SelectEffect(call.tp, {{flip, aux::Stringid(id, 2)}, {set, aux::Stringid(id, 3)}});
  // Option 1 is the flip and the other is the set, following the order of the list above. Only
  // modes with a legal monster are enabled, and posop relies on this number to repeat the choice.
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_POSITION);
    Duel::SetOperationInfo(CATEGORY_POSITION,
                           {.count = 1, .player = call.tp, .param = POS_FACEUP_DEFENSE});
  } else {
    // The category is rewritten on each use, in both branches, so that one left by an earlier
    // choice does not remain.
    call.e.SetCategory(CATEGORY_POSITION | CATEGORY_SET);
    Duel::SetOperationInfo(CATEGORY_POSITION,
                           {.count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  }
  return true;
}

static void posop(const Call& call) {
  bool flip = call.e.GetLabel() == 1;
  // The query runs again here, so a monster that stopped qualifying since activation is not
  // offered, and one that began to qualify is. If none is left, the effect ends without a change.
  Card m = step::SelectOne(call.tp, HINTMSG_POSCHANGE, flip ? flippable(call) : settable(call));
  if (!m) return;
  Duel::HintSelection(m);
  Duel::ChangePosition(m, flip ? POS_FACEUP_DEFENSE : POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // Shares its count limit key, the bare id, with the activation above, so using either effect
  // uses up the turn's single use for both.
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(poscost)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SHADDOLL}};
}

}  // namespace c23912837
