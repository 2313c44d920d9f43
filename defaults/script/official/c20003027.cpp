// When your opponent Normal or Special Summons a monster, or when this card is targeted for an
// attack by an opponent's monster: you can return this card to the hand, then you can Special
// Summon 1 Level 2 or lower Beast monster from your Deck, except a card of this name. You can use
// this effect of this card's name only once per turn. During your End Phase, if this card is in
// your hand: you can Special Summon it. You can use this effect of this card's name only once per
// turn.
#include "families/melffy.h"

namespace c20003027 {

constexpr Passcode id = 20003027;

static bool by_opponent(const Call& call) {
  return call.eg.IsExists([p = call.Opponent()](Card c) { return c.IsSummonPlayer(p); });
}

static bool attacked_by_opponent(const Call& call) {
  Card attacker = call.Handler().GetBattleTarget();
  return attacker && !attacker.IsControler(call.tp);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsRace(RACE_BEAST) && c.IsLevelBelow(2) && !c.IsCode(id) &&
           summonable(c);
  });
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoHand(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), c);
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(beasts(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Card beast = step::SelectOne(call.tp, HINTMSG_SPSUMMON, beasts(call));
  if (beast) Duel::SpecialSummon(beast, call.tp);
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  Effect back = OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
                    .SetProperty(EFFECT_FLAG_DELAY)
                    .SetCountLimit(1, id)
                    .SetCondition(by_opponent)
                    .SetTarget(thtg)
                    .SetOperation(thop)
                    .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  back.Clone()
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_BE_BATTLE_TARGET)
      .SetCondition(attacked_by_opponent)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c20003027
