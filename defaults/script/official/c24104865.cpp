// At the end of the Battle Phase, Special Summon to your field the monsters with A-Counters that
// this card destroyed by battle while attacking, and sent to the Graveyard, this Battle Phase. When
// this card leaves the field, destroy the monsters it took this way.
#include <algorithm>

#include "families/alien.h"

namespace c24104865 {

constexpr Passcode id = 24104865;

static void battledop(const Call& call) {
  Card target = Duel::GetAttackTarget();
  bool marked = target && target != call.Handler() && alien::HasACounter(target);
  call.e.SetLabel(marked ? 1 : 0);
}

static void destroyingop(const Call& call) {
  Effect battled = call.e.GetLabelObject<Effect>();
  if (battled.GetLabel() == 0) return;
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  Group taken = battled.GetLabelObject<Group>();
  if (c.GetFieldID() != call.e.GetLabel()) {
    taken.Clear();
    call.e.SetLabel(c.GetFieldID());
  }
  if (!aux::bdgcon(call)) return;
  taken.AddCard(bc);
  // The flag bears this card's field id: a monster that came back and fell to another copy bears
  // the same flag, but is not this one's to take.
  bc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE,
                        {.label = c.GetFieldID()});
}

static Group taken_of(Effect e) {
  return e.GetLabelObject<Effect>().GetLabelObject<Effect>().GetLabelObject<Group>();
}

static bool spcon(const Call& call) {
  return call.Handler().GetFieldID() == call.e.GetLabelObject<Effect>().GetLabel();
}

static bool spfilter(Card c, const Call& call) {
  std::vector<int> marks = c.GetFlagEffectLabels(id);
  return std::ranges::find(marks, call.Handler().GetFieldID()) != marks.end() &&
         c.IsCanBeSpecialSummoned(call.e, call.tp);
}

static bool sptg(const Call& call) {
  Group taken = taken_of(call.e);
  if (call.IsProbe()) return taken.IsExists([call](Card c) { return spfilter(c, call); });
  Group targets = taken.Filter([call](Card c) { return spfilter(c, call); });
  taken.Clear();
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  int count = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (count <= 0) return;
  if (step::IsOneAtATime(call.tp)) count = 1;
  Group targets = Duel::GetChainInfo(0).target_cards.Filter([call](Card c) {
    return c.IsRelateToEffect(call.e) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  if (targets.size() > count) targets = targets.Select(call.tp, count, count);
  Card c = call.Handler();
  for (Card tc : targets) {
    if (!Duel::SpecialSummonStep(tc, call.tp)) continue;
    tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0});
    c.CreateRelation(tc, RESET_EVENT | RESET_TURN_SET | RESET_TOFIELD);
  }
  Duel::SpecialSummonComplete();
}

static void leaveop(const Call& call) {
  Card c = call.Handler();
  Group taken =
      Duel::GetMatchingGroup(Own(c.GetPreviousControler(), LOCATION_MZONE).Where([c](Card m) {
        return m.HasFlagEffect(id) && c.IsRelateToCard(m);
      }));
  Duel::Destroy(taken, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect battled = Watcher(c, EVENT_BATTLED)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation(battledop)
                       .SetLabelObject(Group())
                       .Register();

  Effect destroying = Watcher(c, EVENT_BATTLE_DESTROYING)
                          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                          .SetLabelObject(battled)
                          .SetOperation(destroyingop)
                          .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetLabelObject(destroying)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(leaveop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_A}}; }

}  // namespace c24104865
