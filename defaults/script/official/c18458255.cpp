// You can banish 2 face-down cards from your Extra Deck face-down; add 2 Level 10 Beast monsters
// with different names from your Deck to your hand. For the rest of this turn after you use this
// effect, you cannot Special Summon from the Extra Deck, except Pendulum Monsters. You can use this
// effect of this card's name only once per turn. While the dreaming card is face-up in your Extra
// Deck, if a Nemleria monster you control would be destroyed by battle or your opponent's card
// effect, you can banish 1 face-down card from your Extra Deck face-down instead.
#include "card_script.h"

namespace c18458255 {

constexpr Passcode id = 18458255;

static bool extra_summon(Card m) {
  return !m.IsSummonLocation(LOCATION_EXTRA) || m.IsType(TYPE_PENDULUM);
}

static bool non_pendulum_from_extra(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsType(TYPE_PENDULUM);
}

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFacedown() && c.IsAbleToRemoveAsCost(POS_FACEDOWN);
  });
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMatchingGroupCount(banishable(call)) >= 2 &&
           Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  }
  Group paid = step::Select(call.tp, HINTMSG_REMOVE, banishable(call), 2);
  Duel::Remove(paid, POS_FACEDOWN, REASON_COST);
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1), EFFECT_FLAG_OATH)
      .SetTarget(non_pendulum_from_extra);
  return true;
}

static Group pool(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsRace(RACE_BEAST) && c.IsLevel(10) && c.IsAbleToHand();
  }));
}

static const Pick& two_names() {
  static const Pick pick = {.min = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND};
  return pick;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(pool(call), two_names());
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group cards = pool(call);
  if (cards.size() < 2) return;
  Group picked = aux::SelectUnselectGroup(call.tp, cards, two_names());
  if (picked.empty()) return;
  step::AddToHand(call.tp, picked);
}

static bool is_protected(Card c, Player p) {
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(p) &&
         c.IsSetCard(SET_NEMLERIA) && !c.IsReason(REASON_REPLACE) &&
         (c.IsReason(REASON_BATTLE) ||
          (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == p.Opponent()));
}

static Query replacements(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([tp = call.tp](Card c) {
    return c.IsFacedown() && c.IsAbleToRemove(tp, POS_FACEDOWN, REASON_EFFECT | REASON_REPLACE);
  });
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
             return c.IsFaceup() && c.IsCode(CARD_DREAMING_NEMLERIA);
           })) &&
           call.eg.IsExists([tp = call.tp](Card c) { return is_protected(c, tp); }) &&
           Duel::IsExistingMatchingCard(replacements(call));
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

static bool repval(Effect e, Card c) { return is_protected(c, e.GetHandlerPlayer()); }

static void repop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, replacements(call));
  if (card) Duel::Remove(card, POS_FACEDOWN, REASON_EFFECT | REASON_REPLACE);
  Duel::Hint(HINT_CARD, PLAYER_0, id);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, LOCATION_SZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, extra_summon);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DREAMING_NEMLERIA},
          .listed_series = {SET_NEMLERIA}};
}

}  // namespace c18458255
