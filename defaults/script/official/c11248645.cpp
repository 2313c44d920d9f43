// If Normal Summoned: banish 1 Archfiend card from your Graveyard; add 2 Archfiend cards of other
// names from your Deck to your hand. You cannot Special Summon from the Extra Deck, except
// Archfiend monsters, for the rest of the turn. If your Ritual Monster is destroyed by battle while
// this card is in your Graveyard: Special Summon this card. Each once per turn.
#include "card_script.h"
#include "families/archfiend.h"

namespace c11248645 {

constexpr Passcode id = 11248645;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(archfiend::Searchable(id));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call), 2);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group found = step::Select(call.tp, HINTMSG_ATOHAND, searched(call), 2);
  if (found.size() == 2) step::AddToHand(call.tp, found);
  step::LockExtraDeckExcept(call, {.archetype = SET_ARCHFIEND}, aux::Stringid(id, 2));
}

static bool is_own_ritual(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsRitualMonster();
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return is_own_ritual(c, tp); });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, archfiend::IsMember)))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ARCHFIEND}};
}

}  // namespace c11248645
