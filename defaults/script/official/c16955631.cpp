// 2 Level 1 monsters. While your opponent controls a face-down monster, your other Mimighoul
// monsters can attack directly. If this card is Xyz Summoned: you can add 1 Mimighoul card from
// your Deck to your hand. You can detach 1 material from this card, then target face-up cards on
// the field, up to the number of face-down monsters your opponent controls; destroy them, and your
// opponent takes 1000 damage for each. You can only use each effect of this card's name once per
// turn.
#include "families/mimighoul.h"

namespace c16955631 {

constexpr Passcode id = 16955631;

static int facedown_count(Player opp) {
  return Duel::GetMatchingGroupCount(Own(opp, LOCATION_MZONE).Where(&Card::IsFacedown));
}

static bool descon(Effect e) { return facedown_count(e.GetHandlerPlayer().Opponent()) > 0; }

static bool thcon(const Call& call) { return call.Handler().IsXyzSummoned(); }

static bool destg(const Call& call) {
  int n = facedown_count(call.Opponent());
  Query faceup = Both(LOCATION_ONFIELD).Where(&Card::IsFaceup);
  if (call.IsProbe() && !call.chkc && n == 0) return false;
  if (call.IsProbe()) return step::CanTarget(call, faceup);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, faceup, 1, n);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DAMAGE,
                         Amount(call.Opponent(), 1000 * static_cast<int>(targets.size())));
  return true;
}

static void desop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::Destroy(targets, REASON_EFFECT) == 0) return;
  int destroyed = static_cast<int>(Duel::GetOperatedGroup().size());
  Duel::Damage(call.Opponent(), 1000 * destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 1, .count = 2});

  MonstersEffect(c, LOCATION_MZONE, EFFECT_DIRECT_ATTACK, Side::You,
                 [](Card m) { return mimighoul::Is(m) && !m.IsType(TYPE_XYZ); })
      .SetCondition(descon)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, mimighoul::Is), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIMIGHOUL}};
}

}  // namespace c16955631
