// If you control a monster with a Level: target a Tuner in either Graveyard and a face-up monster
// with a Level; banish the Tuner, then the monster has its Level and is a Tuner until the end of
// the turn. You can activate only one card of this name per turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c12743620 {

constexpr Passcode id = 12743620;

static bool rmfilter(Card c) { return c.IsType(TYPE_TUNER) && c.IsAbleToRemove() && c.HasLevel(); }
static bool lvfilter(Card c) { return c.IsFaceup() && c.HasLevel(); }

static bool target(const Call& call) {
  Query tuners = Both(LOCATION_GRAVE).Where(rmfilter);
  Query monsters = Both(LOCATION_MZONE).Where(lvfilter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(Own(call.tp, LOCATION_MZONE).Where(lvfilter)) &&
           Duel::IsExistingTarget(tuners);
  }
  Card tuner = step::Target(call.tp, HINTMSG_REMOVE, tuners).GetFirst();
  call.e.SetLabelObject(tuner);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tuner, PLAYER_1));
  step::Target(call.tp, HINTMSG_TARGET, monsters);
  return true;
}

static void activate(const Call& call) {
  Card tuner = call.e.GetLabelObject<Card>();
  if (!tuner || !tuner.IsRelateToEffect(call.e)) return;
  if (Duel::Remove(tuner, POS_FACEUP, REASON_EFFECT) == 0) return;
  // The monster is the link's other target, related or not, with no further test of its place or
  // face: one that left and came back takes the change too, one that is off the field is out of
  // its reach.
  Card tc = (Duel::GetChainInfo(0).target_cards - tuner).GetFirst();
  if (!tc || !tc.IsLocation(LOCATION_MZONE)) return;
  Duel::BreakEffect();
  statistic_changes::Change(call, tc, EFFECT_CHANGE_LEVEL_FINAL, tuner.GetLevel());
  statistic_changes::Change(call, tc, EFFECT_ADD_TYPE, TYPE_TUNER);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12743620
