// Send 1 Power Patron monster from your Deck or Extra Deck to the Graveyard, then you can add 1
// DARK Fairy monster from your Deck to your hand. For the rest of this turn, only Power Patron
// monsters you control can declare an attack. At the start of the Damage Step, if your Power
// Patron monster battles an opponent's monster: you can banish this card from your Graveyard;
// banish that opponent's monster face-down. You can only use each effect of this card's name once
// per turn.
#include "card_script.h"

namespace c25661743 {

constexpr Passcode id = 25661743;

static bool patron(Card c) { return c.IsSetCard(SET_POWER_PATRON); }

static Query sent(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card c) {
    return patron(c) && c.IsMonster() && c.IsAbleToGrave();
  });
}

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_FAIRY) && c.IsMonster() &&
           c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call.tp));
  if (monster && Duel::SendtoGrave(monster, REASON_EFFECT) > 0 &&
      monster.IsLocation(LOCATION_GRAVE) && Duel::IsExistingMatchingCard(searched(call.tp)) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    if (Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call.tp))) {
      Duel::BreakEffect();
      step::AddToHand(call.tp, card);
    }
  }
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 3));
  FieldEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return !patron(m); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

struct Battle {
  Card mine, theirs;
};

static Battle battle(Player tp) {
  return {Duel::GetBattleMonster(tp), Duel::GetBattleMonster(tp.Opponent())};
}

static bool rmcon(const Call& call) {
  Battle b = battle(call.tp);
  return b.mine && b.theirs && b.mine.IsFaceup() && patron(b.mine) &&
         b.theirs.IsAbleToRemove(PLAYER_NONE, POS_FACEDOWN);
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(battle(call.tp).theirs));
  return true;
}

static void rmop(const Call& call) {
  Card theirs = battle(call.tp).theirs;
  if (theirs && theirs.IsRelateToBattle() && theirs.IsControler(call.Opponent())) {
    Duel::Remove(theirs, POS_FACEDOWN, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, {id, 0})
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(rmcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_POWER_PATRON}};
}

}  // namespace c25661743
