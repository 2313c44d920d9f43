// 1 Beast monster + 1 Fiend monster. This card's name becomes the listed Chimera while it is in the
// Monster Zone or Graveyard. If this card is Fusion Summoned: you can make your opponent send 1
// random card from their hand to the Graveyard during the End Phase of this turn. During your
// opponent's turn: you can banish this card from your Graveyard, then target 1 Beast, Fiend or
// Illusion monster in your Graveyard, except this card; Special Summon it. You can use each effect
// of this card's name only once per turn.
#include "card_script.h"

namespace c1769875 {

constexpr Passcode id = 1769875;

static bool hdcon(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static bool end_discard_con(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
}

static void end_discard(const Call& call) {
  Player opponent = call.Opponent();
  Group picked = Duel::GetFieldGroup(opponent, LOCATION_HAND).RandomSelect(opponent);
  Duel::SendtoGrave(picked, REASON_EFFECT);
}

static void hdop(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(end_discard_con)
      .SetOperation(end_discard)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return c.IsRace(RACE_BEAST | RACE_FIEND | RACE_ILLUSION);
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfRace(RACE_BEAST), material::OfRace(RACE_FIEND)});

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(CARD_CHIMERA_MYTHICAL_BEAST)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .Does(action::SummonTarget(revived))
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_CHIMERA_MYTHICAL_BEAST}};
}

}  // namespace c1769875
