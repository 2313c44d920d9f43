// When a monster you control is destroyed by battle or by your opponent's card effect: target 1 of
// those monsters; Special Summon it. Then, if it is a Level 5 or higher Machine monster and you
// control or have in your Graveyard another face-up "Metalmorph" Trap, you can destroy all
// monsters your opponent controls, and if you do, you can inflict damage to your opponent equal to
// the summoned monster's original ATK.
#include "card_script.h"

namespace c15216188 {

constexpr Passcode id = 15216188;
constexpr EventCode kDestroyedEvent = EVENT_CUSTOM + id;

// The monsters destroyed in the current chain that the card may answer, and the field ids that
// they had once destroyed: one that has moved since is another card, which the card passes over.
struct Destroyed {
  Group cards;
  std::vector<int> ids;
};

static bool accepted(Card c) {
  if (!c.IsPreviousLocation(LOCATION_MZONE)) return false;
  return c.IsReason(REASON_BATTLE) ||
         (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() != c.GetPreviousControler());
}

static void watch(const Call& call) {
  Group fallen = call.eg.Filter(accepted);
  if (fallen.empty()) return;
  for (Card c : fallen) c.RegisterFlagEffect(id, RESET_CHAIN);
  Destroyed& destroyed = Duel::State<Destroyed>();
  Group kept = destroyed.cards;
  if (Duel::GetCurrentChain() == 0) {
    kept.Clear();
    destroyed.ids.clear();
  }
  kept.Merge(fallen);
  for (Card c : fallen) destroyed.ids.push_back(c.GetRealFieldID());
  kept.Match([](Card c) { return c.HasFlagEffect(id); });
  std::erase_if(destroyed.ids, [&kept](int fid) {
    return !kept.IsExists([fid](Card c) { return c.GetRealFieldID() == fid; });
  });
  Duel::RaiseEvent({.code = kDestroyedEvent,
                    .eg = kept,
                    .ep = PLAYER_0,
                    .ev = 0,
                    .re = call.e,
                    .r = REASON_NONE,
                    .rp = PLAYER_0});
}

static Group candidates(const Call& call) {
  const Destroyed& destroyed = Duel::State<Destroyed>();
  return destroyed.cards.Filter([&destroyed, e = call.e, tp = call.tp](Card c) {
    return std::ranges::find(destroyed.ids, c.GetRealFieldID()) != destroyed.ids.end() &&
           c.IsPreviousControler(tp) && c.IsCanBeEffectTarget(e) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return candidates(call).IsContains(call.chkc);
  Group pool = candidates(call);
  if (call.IsProbe()) return !pool.empty() && step::HasRoom(call.tp);
  Group tg = step::Found(pool.size() == 1 ? pool : step::Select(call.tp, HINTMSG_SPSUMMON, pool));
  Duel::SetTargetCard(tg);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tg));
  Group theirs = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(theirs));
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE,
                                 Amount(call.Opponent(), tg.GetFirst().GetBaseAttack()));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Card self = call.Handler();
  bool self_related = self.IsRelateToEffect(call.e);
  bool other_metalmorph = Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([self, self_related](Card c) {
        return c.IsFaceup() && c.IsSetCard(SET_METALMORPH) && c.IsTrap() &&
               !(self_related && c == self);
      }));
  if (!tc.IsLevelAbove(5) || !tc.IsRace(RACE_MACHINE) || !other_metalmorph ||
      Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) == 0 ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Group theirs = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_MZONE);
  if (theirs.empty()) return;
  int atk = tc.GetBaseAttack();
  Duel::BreakEffect();
  if (Duel::Destroy(theirs, REASON_EFFECT) == 0 || !tc.IsFaceup() || atk <= 0 ||
      !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::Damage(call.Opponent(), atk, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_DESTROYED).SetOperation(watch).RegisterFor(PLAYER_0); });

  Activation(c, kDestroyedEvent)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METALMORPH}};
}

}  // namespace c15216188
