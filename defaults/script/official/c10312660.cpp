// Reveal 3 "Danger!" monsters with different names from your Deck; your opponent randomly picks 1
// of them. Special Summon it, and destroy it during the End Phase. Once per turn by name.
#include "families/danger.h"

namespace c10312660 {

// The activation needs three differently named candidates in the Deck, and the same query runs
// again at resolution, so a Deck that changed in between is judged afresh. The monster summoned
// then shares a mark with an End Phase watcher, which destroys it only while both marks agree.
constexpr Passcode id = 10312660;

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsSetCard(SET_DANGER) && c.IsMonster() && !c.IsPublic(); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // Counts distinct codes, not cards: three copies of one monster plus one other give 2, which
    // is too few.
    return step::HasRoom(call.tp) &&
           Duel::GetMatchingGroup(candidates(call)).GetClassCount(&Card::GetCode) >= 3;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

// The flag goes when the monster leaves the field, so one that left and came back no longer
// matches and is spared.
static bool still_marked(Effect destruction) {
  return destruction.GetLabelObject<Card>().GetFlagEffectLabel(id) == destruction.GetLabel();
}

static bool descon(const Call& call) { return still_marked(call.e); }

static void desop(const Call& call) { Duel::Destroy(call.e.GetLabelObject<Card>(), REASON_EFFECT); }

static void activate(const Call& call) {
  int mark = call.Handler().GetFieldID();
  Group revealed =
      aux::SelectUnselectGroup(call.tp, Duel::GetMatchingGroup(candidates(call)),
                               {.min = 3, .check = aux::dncheck, .hint = HINTMSG_CONFIRM});
  // Fewer than three chosen ends the effect before anything is revealed.
  if (revealed.size() != 3) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Card picked = revealed.RandomSelect(call.Opponent()).GetFirst();
  if (!Duel::IsPlayerCanSpecialSummon(call.tp, picked)) return;
  Duel::SpecialSummon(picked, call.tp);
  // Set after the Summon, since the move to the field would clear a flag placed earlier.
  picked.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = mark});
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(mark)
      .SetLabelObject(picked)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DANGER}};
}

}  // namespace c10312660
