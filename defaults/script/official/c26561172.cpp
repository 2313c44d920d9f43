// If you control a face-up Myutant card: you can Special Summon this card from your hand. You can
// only use this effect of this card's name once per turn. You can Tribute this card and banish 1
// Myutant card from your hand or Deck: Special Summon from your hand or Deck the Myutant monster
// its card type calls for (a monster calls the beast, a Spell the mist, a Trap the arsenal), then
// you lose Life Points equal to that monster's original ATK. You can only use this effect of this
// card's name once per turn.
#include "card_script.h"

namespace c26561172 {

constexpr Passcode id = 26561172;

// The monster that a banished card calls, by its printed card type; none for any other.
static Passcode mutation(Card c) {
  CardType type = c.GetOriginalType();
  if (type & TYPE_MONSTER) return CARD_MYUTANT_BEAST;
  if (type & TYPE_SPELL) return CARD_MYUTANT_MIST;
  if (type & TYPE_TRAP) return CARD_MYUTANT_ARSENAL;
  return 0;
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_MYUTANT);
  }));
}

static Query called(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([code, summonable = step::Summonable(call)](Card c) {
        return code != 0 && c.IsCode(code) && summonable(c);
      });
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([call](Card c) {
    return c.IsSetCard(SET_MYUTANT) && c.IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(called(call, mutation(c)).Except(c));
  });
}

static bool mutcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsReleasable() && Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(banished(call));
  }
  Duel::Release(c, REASON_COST);
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  if (!card) return false;
  call.e.SetLabel(static_cast<int>(mutation(card)));
  Duel::Remove(card, POS_FACEUP, REASON_COST);
  return true;
}

static bool muttg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void mutop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  auto code = static_cast<Passcode>(call.e.GetLabel());
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call, code));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int atk = monster.GetBaseAttack();
  if (atk > 0) Duel::SetLP(call.tp, Duel::GetLP(call.tp) - atk);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(mutcost)
      .SetTarget(muttg)
      .SetOperation(mutop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MYUTANT_BEAST, CARD_MYUTANT_MIST, CARD_MYUTANT_ARSENAL},
          .listed_series = {SET_MYUTANT}};
}

}  // namespace c26561172
