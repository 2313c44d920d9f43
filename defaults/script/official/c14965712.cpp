// When your opponent activates a monster effect or declares an attack: you can Special Summon this
// card from your hand. Once per turn. Once per turn, when your opponent activates a monster effect
// in the Monster Zone, or during damage calculation of their attack: you can add to your hand or
// Special Summon the named monster, or 1 with 300 ATK and 200 DEF, from your Deck or Graveyard,
// then you can change that opponent's monster's ATK to 0.
#include "card_script.h"

namespace c14965712 {

constexpr Passcode id = 14965712;
constexpr Location kPlaces = LOCATION_DECK | LOCATION_GRAVE;

static bool spcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsMonsterEffect();
}

static bool thcon(const Call& call) {
  return spcon(call) && (Duel::GetChainInfo(call.ev).triggering.location & LOCATION_MZONE);
}

static bool thfilter(Card c) {
  return c.IsCode(CARD_DARK_MAGICIAN) || (c.IsAttack(300) && c.IsDefense(200));
}

static Query thcards(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, kPlaces).Where(thfilter))
      .Where(step::AbleToHandOrSummon(call));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(thcards(call));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, kPlaces));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), thcards(call));
  if (!card) return;
  if (!step::ToHandOrSummon(call, card, aux::Stringid(id, 3)) && !card.IsOnField()) return;
  if (card.IsLocation(LOCATION_HAND)) Duel::ShuffleHand(call.tp);
  Card monster = Duel::IsDamageStep() ? step::BattlingAttacker() : step::AnsweredCard(call);
  if (monster && monster.IsControler(call.Opponent()) && monster.HasNonZeroAttack() &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 4))) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, 0, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  Effect summon = Quick(c, LOCATION_HAND, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCountLimit(1, id)
                      .SetCondition(spcon)
                      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
                      .Register();
  summon.Clone().SetCode(EVENT_ATTACK_ANNOUNCE).SetCondition(aux::OpponentAttacks).Register();

  Effect fetch = Quick(c, LOCATION_MZONE, EVENT_CHAINING)
                     .SetDescription(aux::Stringid(id, 1))
                     .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON |
                                  CATEGORY_ATKCHANGE)
                     .SetCountLimit(1, 0, EFFECT_COUNT_CODE_SINGLE)
                     .SetCondition(thcon)
                     .SetTarget(thtg)
                     .SetOperation(thop)
                     .Register();
  fetch.Clone().SetCode(EVENT_PRE_DAMAGE_CALCULATE).SetCondition(aux::OpponentAttacks).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN}};
}

}  // namespace c14965712
