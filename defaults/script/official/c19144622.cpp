// While a face-up Spellcaster with 1850 original ATK is on the field: you can Special Summon this
// card from your hand or Graveyard; for the rest of this turn you can Special Summon only
// Spellcaster monsters. If this card is Normal or Special Summoned: you can add 1 Fairy Tail Spell
// or Trap, or 91957038, from your Deck to your hand. You can pay 500 LP; 1 face-up Effect Monster
// your opponent controls becomes CARD_PRINCE_OF_FAIRIES while it is face-up. Each once per turn.
#include "card_script.h"

namespace c19144622 {

constexpr Passcode id = 19144622;
constexpr Passcode kListed = 91957038;

static bool not_spellcaster(Card c) { return !c.IsRace(RACE_SPELLCASTER); }

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsBaseAttack(1850);
  }));
}

static void spop(const Call& call) {
  step::SummonSelf(call);
  step::LockSpecialSummons(call, not_spellcaster, aux::Stringid(id, 3));
}

static bool thfilter(Card c) {
  return (c.IsSetCard(SET_FAIRY_TAIL) && c.IsSpellTrap()) || c.IsCode(kListed);
}

static Query renamed(const Call& call) {
  return Own(call.Opponent(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EFFECT) && !c.IsCode(CARD_PRINCE_OF_FAIRIES);
  });
}

static bool nametg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(renamed(call));
  return true;
}

static void nameop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_APPLYTO, renamed(call));
  if (!tc) return;
  Duel::HintSelection(tc);
  step::Give(call.Handler(), tc, EFFECT_CHANGE_CODE, CARD_PRINCE_OF_FAIRIES,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::PayLP(500))
      .SetTarget(nametg)
      .SetOperation(nameop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kListed, CARD_PRINCE_OF_FAIRIES},
          .listed_series = {SET_FAIRY_TAIL}};
}

}  // namespace c19144622
