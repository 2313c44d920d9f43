// Elfnote monster. Once per turn by name, it can be Special Summoned from the hand into your center
// Main Monster Zone. Once per turn by name: add another Elfnote monster from the Deck to the hand.
// Once per turn by name, in the opponent's turn: it trades places with the monster in your center
// Main Monster Zone, then you can return a face-up Level 6 or lower monster of theirs to the hand.
#include "families/elfnote.h"

namespace c13597785 {

constexpr Passcode id = 13597785;

static bool other_elfnote(Card c) {
  return elfnote::IsElfnote(c) && c.IsMonster() && !c.IsCode(id);
}

static bool swaptg(const Call& call) {
  if (call.IsProbe()) {
    return !call.Handler().IsSequence(elfnote::kCenter) && elfnote::CenterMonster(call.tp);
  }
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void swapop(const Call& call) {
  Card c = call.Handler();
  Card center = elfnote::CenterMonster(call.tp);
  if (!c.IsRelateToEffect(call.e) || !c.IsInMainMZone(call.tp) || !center || center == c ||
      !Duel::SwapSequence(c, center)) {
    return;
  }
  Query returnable = Opposing(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFaceup() && m.IsLevelBelow(6) && m.IsAbleToHand();
  });
  if (!Duel::IsExistingMatchingCard(returnable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable);
  Duel::HintSelection(monster);
  Duel::BreakEffect();
  Duel::SendtoHand(monster, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue([](Effect, Card) {
        return ProcedureValue{SUMMON_TYPE_NONE, ZONE_CENTER_MMZ};
      })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .Does(action::Search(Yours(LOCATION_DECK, other_elfnote), action::Chosen::kForNoPlayer))
      .Register();

  Quick(c, LOCATION_MMZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 2})
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); })
      .SetTarget(swaptg)
      .SetOperation(swapop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ELFNOTE}};
}

}  // namespace c13597785
