// You can discard 1 Spell; Special Summon this card from your hand. When your opponent activates a
// card or effect that targets a Link Monster you control (Quick Effect): you can banish 2 Spells
// from your Graveyard; negate that effect. If this card is destroyed by battle or card effect: you
// can target 1 of your banished Sky Striker Spells; add it to your hand. You can use each effect of
// this card's name once per turn.
#include "families/sky_striker.h"

namespace c22790910 {

constexpr Passcode id = 22790910;

static bool negcon(const Call& call) {
  if (call.rp != call.tp.Opponent() || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET))
    return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return !targets.empty() && targets.IsExists([tp = call.tp](Card m) {
    return m.IsFaceup() && m.IsType(TYPE_LINK) && m.IsControler(tp) && m.IsLocation(LOCATION_MZONE);
  }) && Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && (c.IsReason(REASON_BATTLE) || c.IsReason(REASON_EFFECT));
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_TOHAND, HINTMSG_ATOHAND, Own(call.tp, LOCATION_REMOVED).Where([](Card s) {
        return s.IsFaceup() && sky_striker::Is(s) && s.IsSpell() && s.IsAbleToHand();
      }));
}

static void initial_effect(Card c) {
  sky_striker::AddSpellDiscardEntry(c, id);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(sky_striker::BanishTwoSpells(LOCATION_GRAVE))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SKY_STRIKER}};
}

}  // namespace c22790910
