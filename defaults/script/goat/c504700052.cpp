// When your opponent Normal, Flip or Special Summons a monster with 1500 or more ATK: destroy and
// banish it, together with every monster with 1500 or more ATK that your opponent summoned while
// this card waited on the chain.
#include "families/goat_removal.h"

namespace c504700052 {

constexpr Passcode id = 504700052;

static bool strong(Card c) { return c.IsFaceup() && c.IsAttackAbove(1500); }

static Filter newcomer(Player tp) {
  return [tp](Card c) {
    return c.IsLocation(LOCATION_MZONE) && c.IsFaceup() &&
           c.IsStatus(STATUS_SUMMON_TURN | STATUS_FLIP_SUMMON_TURN | STATUS_SPSUMMON_TURN) &&
           c.IsAttackAbove(1500) && c.GetSummonPlayer() != tp && c.IsAbleToRemove();
  };
}

// The snapshot of the opponent's field as the link was made, with the answered monsters; the labels
// hold their field ids then.
static void take_snapshot(const Call& call, const Group& answered) {
  Group snapshot = call.e.GetLabelObject<Group>();
  snapshot.Clear();
  snapshot.Merge(Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE));
  snapshot.Merge(answered);
  std::vector<int> ids;
  for (Card c : snapshot) ids.push_back(c.GetRealFieldID());
  call.e.SetLabels(ids);
}

// The opponent's monsters summoned since the snapshot was taken: a monster of the snapshot that
// has left and come back since is one of them.
static Group newcomers(const Call& call) {
  Group snapshot = call.e.GetLabelObject<Group>();
  std::vector<int> ids = call.e.GetLabels();
  auto in_snapshot = [snapshot, ids](Card c) {
    return snapshot.IsContains(c) && std::ranges::find(ids, c.GetRealFieldID()) != ids.end();
  };
  return Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE)
      .Filter([in_snapshot](Card c) { return !in_snapshot(c); })
      .Filter(newcomer(call.tp));
}

// The summoned monsters, while they have not moved since their summon: one that has left the field
// since, even to come back, is no longer a summoned monster.
static Group summoned(const Call& call) { return step::KeptEventCards(call, call.eg); }

static bool first_card(const Call& call) {
  Card c = call.eg.GetFirst();
  return c && summoned(call).IsContains(c) && c.IsLocation(LOCATION_MZONE) && strong(c) &&
         call.ep != call.tp && c.IsAbleToRemove();
}

static bool target(const Call& call) {
  if (call.IsProbe()) return first_card(call);
  take_snapshot(call, call.eg);
  Duel::SetTargetCard(summoned(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg.GetFirst()));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.eg.GetFirst()));
  return true;
}

static void activate(const Call& call) {
  Group doomed = newcomers(call);
  Card first = call.eg.GetFirst();
  if (first && first.IsRelateToEffect(call.e) && strong(first)) doomed.AddCard(first);
  if (!doomed.empty()) Duel::Destroy(doomed, REASON_EFFECT, LOCATION_REMOVED);
}

static bool sptarget(const Call& call) {
  Group answered = summoned(call).Filter(newcomer(call.tp));
  if (call.IsProbe()) return !answered.empty();
  take_snapshot(call, answered);
  Duel::SetTargetCard(summoned(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(answered));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(answered));
  return true;
}

static void spactivate(const Call& call) {
  Group doomed = call.eg.Filter([e = call.e, tp = call.tp](Card c) {
    return c.IsRelateToEffect(e) && c.IsLocation(LOCATION_MZONE) && strong(c) &&
           !c.IsSummonPlayer(tp);
  });
  doomed.Merge(newcomers(call));
  if (!doomed.empty()) Duel::Destroy(doomed, REASON_EFFECT, LOCATION_REMOVED);
}

static void initial_effect(Card c) {
  Group snapshot;
  auto keep = [](Effect answer) {
    step::KeepEventCardsFor(answer, [](Card, Player) { return true; });
  };
  Effect normal = Activation(c, EVENT_SUMMON_SUCCESS)
                      .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .SetLabelObject(snapshot)
                      .Register();
  keep(normal);
  keep(normal.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).Register());
  keep(Activation(c, EVENT_SPSUMMON_SUCCESS)
           .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
           .SetTarget(sptarget)
           .SetOperation(spactivate)
           .SetLabelObject(snapshot)
           .Register());
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700052
