// In your Draw Phase, instead of conducting your normal draw: you can add 1 Equip Card from your
// Deck or Graveyard to your hand. Once per turn, while you control a face-up Equip Spell: you can
// place 1 Gemini monster or FIRE Warrior monster from your Graveyard on the bottom of your Deck;
// draw 1 card.
#include "card_script.h"

namespace c27979109 {

constexpr Passcode id = 27979109;

static bool thcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 &&
         Duel::GetDrawCount(call.tp) > 0;
}

static Query equips(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsType(TYPE_EQUIP) && c.IsAbleToHand();
  }));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(equips(call));
  return step::Declare(call, CATEGORY_TOHAND,
                       CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int draws = Duel::GetDrawCount(call.tp);
  if (draws == 0) return;
  Duel::State<DrawReplacements>() = {.count = 1, .max = draws};
  PlayerEffect(call.Handler(), EFFECT_DRAW_COUNT, Side::You)
      .SetValue(0)
      .SetReset(RESET_PHASE | PHASE_DRAW)
      .RegisterFor(call.tp);
  step::AddToHand(call.tp, equips(call));
}

static bool drcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_SZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EQUIP) && c.IsSpell();
  }));
}

static bool returnable(Card c) {
  return c.IsAbleToDeckAsCost() && c.IsMonster() &&
         (c.IsType(TYPE_GEMINI) || (c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_WARRIOR)));
}

static bool drcost(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(returnable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Group picked = step::Select(call.tp, HINTMSG_TODECK, cards);
  Duel::SendtoDeck(picked, SEQ_DECKBOTTOM, REASON_COST);
  return true;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call& call) {
  if (step::RelatedSelf(call)) step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PREDRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetCondition(drcon)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_GEMINI}};
}

}  // namespace c27979109
