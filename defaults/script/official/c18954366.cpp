// Target 1 Level 4 or lower monster in your Graveyard: Special Summon 1 monster from your hand with
// a Level less than or equal to that target's, then equip that target to it. It gains ATK equal to
// half the equipped monster's original ATK. For the rest of this turn, you cannot activate cards or
// effects of cards with the equipped monster's name. You can activate only 1 card of this name per
// turn.
#include "card_script.h"

namespace c18954366 {

constexpr Passcode id = 18954366;

static Query hand_candidates(const Call& call, int level) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND).Where([e, tp, level](Card c) {
    return c.IsMonster() && !c.IsForbidden() && c.IsLevelBelow(level) &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([call](Card c) {
    return c.IsMonster() && !c.IsForbidden() && c.IsLevelBelow(4) &&
           Duel::IsExistingMatchingCard(hand_candidates(call, c.GetLevel()));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
    if (!call.Handler().IsLocation(LOCATION_SZONE)) --zones;
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 && zones > 0 &&
           Duel::IsExistingTarget(targets(call));
  }
  Group target = step::Target(call.tp, HINTMSG_TARGET, targets(call), 1);
  call.e.SetLabel(target[0].GetLevel());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(
      CATEGORY_EQUIP, {.cards = target, .count = 1, .player = PLAYER_0, .param = LOCATION_GRAVE});
  return true;
}

static int half_attack(Effect e) { return Half(std::max(e.GetHandler().GetTextAttack(), 0)); }

static void activate(const Call& call) {
  Player tp = call.tp;
  Card c = call.Handler();
  if (Duel::GetLocationCount(tp, LOCATION_MZONE) <= 0) return;
  if (c.IsLocation(LOCATION_SZONE) && Duel::GetLocationCount(tp, LOCATION_SZONE) <= 0) return;
  Card monster = step::SelectOne(tp, HINTMSG_SPSUMMON, hand_candidates(call, call.e.GetLabel()));
  if (!monster || Duel::SpecialSummon(monster, tp) == 0) return;
  Card equipped = step::RelatedTarget(call);
  if (!equipped) return;
  Duel::BreakEffect();
  Duel::Equip(tp, equipped, monster, {.face_up = true});
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetValue([](Effect e, Card m) { return m == e.GetLabelObject<Card>(); })
      .SetLabelObject(monster)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equipped);
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(half_attack)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equipped);
  PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetLabel(equipped.GetCode())
      .SetValue([](Effect e, Effect re, Player) { return re.GetHandler().IsCode(e.GetLabel()); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18954366
