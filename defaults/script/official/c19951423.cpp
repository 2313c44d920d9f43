// If this card is Normal or Special Summoned: you can add 1 S-Force monster with another name from
// your Deck to your hand, then, if your opponent controls a monster in this card's column, you can
// draw 1 card. If your opponent activates the effect of a monster in their Monster Zone in the same
// column as a monster you control: you can have the S-Force monsters you control gain 1000 ATK.
// You can use each effect of this card's name only once per turn.
#include "families/s_force.h"

namespace c19951423 {

constexpr Passcode id = 19951423;

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK)
      .Where([](Card c) { return s_force::IsMonster(c) && !c.IsCode(id); })
      .Where(&Card::IsAbleToHand);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, {.count = 1, .player = call.tp});
  return true;
}

static void thop(const Call& call) {
  Card card = step::SearchOne(call.tp, searched(call.tp));
  if (!card) return;
  Duel::ShuffleHand(call.tp);
  Duel::ShuffleDeck(call.tp);
  Card c = step::RelatedSelf(call);
  if (!c || !Duel::IsPlayerCanDraw(call.tp, 1)) return;
  Player opp = call.Opponent();
  bool faced = c.GetColumnGroup().IsExists(
      [opp](Card t) { return t.IsLocation(LOCATION_MZONE) && t.IsControler(opp); });
  if (!faced || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static bool atkcon(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(0);
  if (!link || link.triggering.controler != call.Opponent()) return false;
  if (link.triggering.location != LOCATION_MZONE) return false;
  int sequence = link.triggering.sequence;
  Player opp = call.Opponent();
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([sequence, opp](Card c) {
    return c.IsColumn(sequence, opp, LOCATION_MZONE);
  }));
}

static Query strengthened(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(s_force::IsFaceupMonster);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(strengthened(call.tp));
  return true;
}

static void atkop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(strengthened(call.tp))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, 1000, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_S_FORCE}};
}

}  // namespace c19951423
