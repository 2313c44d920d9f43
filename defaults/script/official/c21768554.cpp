// While you control a face-up Alien monster: target up to 3 monsters your opponent controls that
// have A-Counters; take control of them while they have A-Counters and this card stays face-up and
// its effects are not negated. Destroy this card during the End Phase of the turn it took control.
#include "families/alien.h"

namespace c21768554 {

constexpr Passcode id = 21768554;

static bool condition(const Call& call) {
  auto member = [](Card c) { return c.IsFaceup() && alien::IsMember(c); };
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(member));
}

static int takeable_zones(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE,
                                {.user = tp.Opponent(), .reason = LOCATION_REASON_CONTROL});
}

static bool target(const Call& call) {
  auto takeable = [](Card c) { return alien::HasACounter(c) && c.IsControlerCanBeChanged(); };
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(takeable);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  // With no zone to take control into, none is chosen, and the operation takes nothing.
  int most = std::min(takeable_zones(call.tp), 3);
  Group targets = step::Target(call.tp, HINTMSG_CONTROL, monsters, 1, most);
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(targets));
  return true;
}

static bool controlcon(Effect e) {
  Card owner = e.GetOwner(), monster = e.GetHandler();
  return owner.IsHasCardTarget(monster) && !owner.IsDisabled() && alien::HasACounter(monster);
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group targets = Duel::GetChainInfo(0).target_cards;
  if (targets.size() > Duel::GetLocationCount(call.tp, LOCATION_MZONE)) return;
  for (Card tc : targets) {
    if (!tc.IsFaceup() || !alien::HasACounter(tc) || !tc.IsRelateToEffect(call.e)) continue;
    c.SetCardTarget(tc);
    Effect control = SingleEffect(c, EFFECT_SET_CONTROL)
                         .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                         .SetValue(call.tp)
                         .SetCondition(controlcon)
                         .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
    tc.RegisterEffect(control);
  }
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool descon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroySelf)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ALIEN},
          .counter_list = {COUNTER_A}};
}

}  // namespace c21768554
