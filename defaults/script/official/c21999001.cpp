// If you control no monsters and your opponent controls a monster Special Summoned from the Extra
// Deck, you can Special Summon this card from your hand. Once per turn by name: you can discard 1
// card; Special Summon 1 Cipher card from your hand or Deck. You cannot Special Summon monsters
// this turn, except Cipher monsters.
#include "card_script.h"
#include "families/cipher.h"

namespace c21999001 {

constexpr Passcode id = 21999001;

static bool proccon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.GetSummonLocation() == LOCATION_EXTRA;
         }));
}

static Query ciphers(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where(cipher::IsCipher)
      .Where(step::Summonable(call));
}

static Query discardable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([&call](Card c) {
    return c.IsDiscardable() &&
           Duel::IsExistingMatchingCard(ciphers(call).Except(Group().AddCard(c)));
  });
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static bool target(const Call& call) {
  bool paying = call.e.GetLabel() == 1;
  if (call.IsProbe()) {
    if (!step::HasRoom(call.tp)) return false;
    if (!paying) return Duel::IsExistingMatchingCard(ciphers(call));
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(discardable(call));
  }
  if (paying) {
    call.e.SetLabel(0);
    Card discarded = step::SelectOne(call.tp, HINTMSG_DISCARD, discardable(call));
    Duel::SendtoGrave(discarded, REASON_COST | REASON_DISCARD);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  step::SummonOne(call, ciphers(call));
  step::LockSpecialSummons(
      call, [](Card c) { return !cipher::IsCipher(c); }, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, proccon).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CIPHER}};
}

}  // namespace c21999001
