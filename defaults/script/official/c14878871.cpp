// Once per turn by name: send this card to the Graveyard; Special Summon 2 Level 3 or lower Beasts
// from your Deck. Their effects are negated, and they are destroyed in the End Phase.
#include "card_script.h"

namespace c14878871 {

constexpr Passcode id = 14878871;

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsLevelBelow(3) && c.IsRace(RACE_BEAST); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 1 &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::IsExistingMatchingCard(beasts(call), 2);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

// The Beasts of one use that still bear its mark: one that left the field or was turned face-down
// since has lost it.
static Group still_marked(Effect watcher) {
  int mark = watcher.GetLabel();
  return watcher.GetLabelObject<Group>().Filter(
      [mark](Card c) { return c.GetFlagEffectLabel(id) == mark; });
}

// The destruction outlives the turn: in every End Phase, of either player, it destroys the Beasts
// that still bear the mark, so that one that could not be destroyed in one End Phase is destroyed
// in a later one; at the first End Phase that finds none of them marked, it removes itself.
static void destroy_in_end_phases(Card source, Player player, const Group& beasts, int mark) {
  DuelWatcher(source, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(mark)
      .SetLabelObject(beasts)
      .SetCondition([](const Call& call) {
        if (!still_marked(call.e).empty()) return true;
        call.e.Reset();
        return false;
      })
      .SetOperation([](const Call& call) { Duel::Destroy(still_marked(call.e), REASON_EFFECT); })
      .RegisterFor(player);
}

static void spop(const Call& call) {
  if (!step::CanSummonAtOnce(call.tp, 2)) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, beasts(call), 2);
  if (chosen.size() != 2) return;
  Card c = call.Handler();
  int mark = c.GetFieldID();
  for (Card beast : chosen) {
    if (!Duel::SpecialSummonStep(beast, call.tp)) continue;
    beast.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = mark});
    step::Give(c, beast, EFFECT_DISABLE, {});
    step::Give(c, beast, EFFECT_DISABLE_EFFECT, RESET_TURN_SET);
  }
  Duel::SpecialSummonComplete();
  destroy_in_end_phases(c, call.tp, chosen, mark);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14878871
