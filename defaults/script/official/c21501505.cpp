// 2 Level 4 monsters. When another effect is activated that targets exactly 1 card, on the field:
// detach 1 material and target another card on the field that would be a valid target; that effect
// now targets it.
#include "card_script.h"

namespace c21501505 {

constexpr Passcode id = 21501505;

static bool condition(const Call& call) {
  if (call.re == call.e || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.size() != 1 || !targets.GetFirst().IsOnField()) return false;
  call.e.SetLabelObject(targets.GetFirst());
  return true;
}

// The link that a new target must suit. When the answered link is itself a redirection, that is the
// link which it redirects. A flag on player 0 records the latest redirection of the chain: its own
// link from bit 16 up, and the redirected link below.
static int reference_link(int answered) {
  std::optional<int> label = Duel::GetFlagEffectLabel(PLAYER_0, id);
  return label && *label >> 16 == answered ? *label & 0xffff : answered;
}

static bool target(const Call& call) {
  int link = reference_link(call.ev);
  Query valid =
      Both(LOCATION_ONFIELD).Where([link](Card c) { return Duel::CheckChainTarget(link, c); });
  if (call.chkc) return valid.Matches(call.chkc);
  Query others = valid.Except(call.e.GetLabelObject<Card>());
  if (call.IsProbe()) return Duel::IsExistingTarget(others);
  step::Target(call.tp, HINTMSG_TARGET, others);
  int label = (call.ev + 1) << 16 | link;
  if (!Duel::SetFlagEffectLabel(PLAYER_0, id, label)) {
    Duel::RegisterFlagEffect(PLAYER_0, id, RESET_CHAIN, {.label = label});
  }
  return true;
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::ChangeTargetCard(call.ev, tc);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21501505
