// You cannot Special Summon monsters from the Extra Deck, except Beast, Beast-Warrior and Winged
// Beast monsters. Once per turn: you can send 1 monster from your hand or field to the Graveyard;
// add 1 Tri-Brigade monster with another original Type from your Deck to your hand. If this card in
// your Spell & Trap Zone is destroyed by your opponent's card effect: your opponent's monsters
// cannot declare an attack for the rest of this turn.
#include "families/tri_brigade.h"

namespace c25908748 {

constexpr Passcode id = 25908748;

static bool is_locked(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !tri_brigade::IsOfTheRaces(c);
}

static Query searched(Player tp, Race sent_race) {
  return Own(tp, LOCATION_DECK).Where([sent_race](Card c) {
    return tri_brigade::Is(c) && c.IsMonster() && c.IsAbleToHand() &&
           c.GetOriginalRace() != sent_race;
  });
}

static bool thcost(const Call& call) {
  Query sent = Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return c.IsMonster() && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(searched(tp, c.GetOriginalRace()));
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent);
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent);
  call.e.SetLabel(monster.GetOriginalRace());
  Duel::SendtoGrave(monster, REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(call.tp, searched(call.tp, call.e.GetLabel<Race>()));
  Duel::ShuffleDeck(call.tp);
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && (call.r & REASON_EFFECT) && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_SZONE);
}

static void atkop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(is_locked)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRI_BRIGADE}};
}

}  // namespace c25908748
