// Target 2 Six Samurai monsters in your Graveyard; Special Summon them in Attack Position. During
// the End Phase of this turn, destroy them, and you take damage equal to their total ATK.
#include "families/six_samurai.h"

namespace c21007444 {

// Resolution summons the targets and leaves a watcher that finishes the job in the End Phase. The
// two halves are joined by a tag: each summoned monster gets a flag labelled with it, and the
// watcher holds the same tag beside the group of summoned monsters. Its condition and operation
// both go through still_flagged, so a monster that lost its flag is neither destroyed nor counted
// for damage.
constexpr Passcode id = 21007444;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(six_samurai::Is).Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc);
  if (call.IsProbe()) {
    // Both monsters arrive together, so two free zones are needed and a one-at-a-time summoning
    // limit rules the activation out.
    return !step::IsOneAtATime(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
           Duel::IsExistingTarget(revived(call), 2);
  }
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call), 2);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static Group still_flagged(Effect e) {
  return e.GetLabelObject<Group>().Filter(
      [tag = e.GetLabel()](Card c) { return c.GetFlagEffectLabel(id) == tag; });
}

// Answering no also clears the group and resets the watcher, as nothing is left to destroy.
static bool descon(const Call& call) {
  if (!still_flagged(call.e).empty()) return true;
  call.e.ClearLabelObject();
  call.e.Reset();
  return false;
}

static void desop(const Call& call) {
  Group flagged = still_flagged(call.e);
  call.e.ClearLabelObject();
  if (flagged.empty()) return;
  Card first = flagged[0], second = flagged[1];
  // ATK is read before the destruction, while both are still on the field. With 1800 and 2000, if
  // only the second is destroyed, the damage is 2000.
  int first_attack = first.GetAttack();
  int second_attack = second ? second.GetAttack() : 0;
  Duel::Destroy(flagged, REASON_EFFECT);
  Group destroyed = Duel::GetOperatedGroup();
  int total = 0;
  if (destroyed.IsContains(first)) total += first_attack;
  if (second && destroyed.IsContains(second)) total += second_attack;
  if (total != 0) Duel::Damage(call.tp, total, REASON_EFFECT);
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (targets.empty() || ft <= 0 || (targets.size() > 1 && step::IsOneAtATime(call.tp))) return;
  if (ft < targets.size()) {
    // Zones may have filled since activation: with one left and two targets, the player picks
    // which is summoned.
    targets = step::Select(call.tp, HINTMSG_SPSUMMON, targets.Filter(step::Summonable(call)), ft);
  }
  // The flag's code is the same for every copy of this card, so the label tells their monsters
  // apart.
  int tag = call.Handler().GetFieldID();
  Group placed;
  for (Card monster : targets) {
    if (Duel::SpecialSummonStep(monster, call.tp, {.position = POS_FACEUP_ATTACK})) {
      monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = tag});
      placed.AddCard(monster);
    }
  }
  Duel::SpecialSummonComplete();
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetLabel(tag)
      .SetLabelObject(placed)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c21007444
