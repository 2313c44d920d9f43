// Add 1 Ritual Spell from your Deck to your hand, together with 1 Ritual Monster that it names
// from your Deck or Graveyard. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c13048472 {

// Finds Ritual Spells in the Deck that have a fetchable partner, then lets the player pick a Spell
// and its monster from one mixed pool. The activation check and the resolution both start from the
// same Spell query, which admits a Spell only if it lists the code of some Ritual Monster in the
// Deck or Graveyard. The pairing itself is enforced during selection.
constexpr Passcode id = 13048472;

static bool named_by(Card monster, Card spell) {
  return monster.IsRitualMonster() && spell.ListsCode(monster.GetCode()) && monster.IsAbleToHand();
}

static Query spells(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsRitualSpell() && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK | LOCATION_GRAVE).Where([c](Card m) {
             return named_by(m, c);
           }));
  });
}

static Card first_spell(const Group& picked) {
  for (Card c : picked) {
    if (c.IsRitualSpell()) return c;
  }
  return Card();
}

// A lone monster fails the viable test, so a Spell has to come first; two Spells pass it but fail
// the final check, as neither is a monster the first one names.
static const Pick& pair_pick() {
  static const Pick pick = {
      .min = 2,
      .check =
          [](const Group& picked) {
            Card spell = first_spell(picked);
            return spell && picked.IsExists([spell](Card m) { return named_by(m, spell); });
          },
      .viable = [](const Group& picked) { return picked.empty() || first_spell(picked); },
      .hint = HINTMSG_ATOHAND,
  };
  return pick;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Group pool = Duel::GetMatchingGroup(spells(call.tp));
  // Tested before the monsters join, since without a Spell no pair can be formed.
  if (pool.empty()) return;
  pool = pool +
         Duel::GetMatchingGroup(
             Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter([](Card c) {
               return c.IsRitualMonster() && c.IsAbleToHand();
             })));
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  // Both cards or neither: a pick short of two adds nothing.
  if (picked.size() == 2) step::AddToHand(call.tp, picked);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13048472
