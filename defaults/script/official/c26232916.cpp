// If a Ninja card you control is Normal, Flip or Special Summoned face-up: you can target 1 Ninja
// monster or Ninjitsu Art card in your Graveyard; add it to your hand, but you cannot activate
// cards, or the effects of cards, with that name for the rest of this turn. You can only use this
// effect of this card's name once per turn. If a face-up Ninja monster or Ninjitsu Art card you
// control would be destroyed by battle or an opponent's card effect, you can banish 1 Ninja monster
// from your Graveyard instead. You can only use this effect of this card's name once per turn.
#include "families/ninja.h"

namespace c26232916 {

constexpr Passcode id = 26232916;

static bool thcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFaceup() && ninja::Is(c) && c.IsControler(tp); });
}

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return ninja::IsOwnCard(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards);
}

static bool aclimit(Effect e, Effect re) { return re.GetHandler().IsCode(e.GetLabel<Passcode>()); }

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 1))
      .SetLabel(tc.GetCode())
      .SetValue(aclimit);
}

static bool Guarded(Card c, Player player, Player reason_player) {
  return c.IsFaceup() && ninja::IsOwnCard(c) && c.IsOnField() && c.IsControler(player) &&
         !c.IsReason(REASON_REPLACE) &&
         (c.IsReason(REASON_BATTLE) || (c.IsReason(REASON_EFFECT) && reason_player != player));
}

static bool repval(Effect e, Card c) {
  return Guarded(c, e.GetHandlerPlayer(), c.GetReasonPlayer());
}

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsMonster() && ninja::Is(c) && c.IsAbleToRemoveAsCost() &&
               aux::SpElimFilter(c, {.faceup = true});
      })
      .Except(call.eg);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([&](Card c) { return Guarded(c, call.tp, call.rp); }) &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96))) return false;
  call.e.SetLabelObject(step::SelectOne(call.tp, HINTMSG_DESREPLACE, substitutes(call)));
  return true;
}

static void repop(const Call& call) {
  Duel::Hint(HINT_CARD, call.Opponent(), id);
  Duel::Remove(call.e.GetLabelObject<Card>(), POS_FACEUP, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});

  Watcher(c, LOCATION_FZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA, SET_NINJITSU_ART}};
}

}  // namespace c26232916
