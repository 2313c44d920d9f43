// You can destroy Nephthys cards in your hand or face-up on your field, up to the number of
// monsters your opponent controls, then destroy as many of your opponent's monsters. You can use
// this effect of this card's name only once per turn. If this card is destroyed by battle or by a
// card effect and sent to the Graveyard: during your next Standby Phase, you can Special Summon it.
// You can use this effect of this card's name only once per turn.
#include "families/nephthys.h"

namespace c24175232 {

constexpr Passcode id = 24175232;

static Query own(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_ONFIELD).Where([](Card c) {
    return nephthys::Is(c) && (!c.IsOnField() || c.IsFaceup());
  });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE)) &&
           Duel::IsExistingMatchingCard(own(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.count = 2, .player = PLAYER_0});
  return true;
}

static void desop(const Call& call) {
  Group mine = Duel::GetMatchingGroup(own(call.tp));
  Group theirs = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE));
  if (mine.empty() || theirs.empty()) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, mine, 1, theirs.size());
  int destroyed = Duel::Destroy(chosen, REASON_EFFECT);
  if (destroyed == 0) return;
  Group targets = step::Select(call.tp, HINTMSG_DESTROY, theirs, destroyed, destroyed);
  Duel::Destroy(targets, REASON_EFFECT);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsCanBeSpecialSummoned(call.e, call.tp) && nephthys::CanReturn(call, id);
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = c, .count = 1, .player = PLAYER_0});
  c.ResetFlagEffect(id);
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) Duel::SpecialSummon(c, call.tp, {.type = SummonType(1)});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Effect watcher = nephthys::AddReturnWatcher(c, id, REASON_BATTLE | REASON_EFFECT, false);
  watcher.Register();
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetLabelObject(watcher)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {23459650},
          .listed_series = {SET_NEPHTHYS}};
}

}  // namespace c24175232
