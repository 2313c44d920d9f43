// What the Radiant Typhoon cards share: the family test, the test of the opponent's empty Spell &
// Trap side, the lock to WIND monsters, and the two activated cards' pair of options, each once per
// turn, and their return to the field when the typhoon Spell destroys them.
#pragma once

#include "card_script.h"

namespace radiant_typhoon {

inline bool Is(Card c) { return c.IsSetCard(SET_RADIANT_TYPHOON); }

// The opponent of the card's controller controls no Spell or Trap card.
inline bool NoOpposingSpellTrap(Player tp) {
  return !Duel::IsExistingMatchingCard(Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

// For the rest of this turn, the player cannot Special Summon, except WIND monsters.
inline void LockToWind(const Call& call, Passcode id) {
  step::LockSpecialSummons(
      call, [](Card m) { return !m.IsAttribute(ATTRIBUTE_WIND); }, aux::Stringid(id, 2));
}

// One of the two options of an activated card: whether it can be chosen, what it declares and
// does.
struct Option {
  Category category;
  bool (*available)(const Call&);
  void (*declare)(const Call&);
  void (*operation)(const Call&);
};

// Add 1 of the typhoon Spell from the Deck or Graveyard to the hand. Whether it is an option is
// asked of the bare search, when the activation is offered and when it is made alike; only the
// pick at resolution leaves out a Graveyard card that aux::NecroValleyFilter guards.
inline Query MysticalSearched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode(CARD_MYSTICAL_SPACE_TYPHOON) && c.IsAbleToHand();
  });
}

inline Option MysticalSearch() {
  return {CATEGORY_SEARCH | CATEGORY_TOHAND,
          [](const Call& call) { return Duel::IsExistingMatchingCard(MysticalSearched(call)); },
          [](const Call& call) {
            Duel::SetOperationInfo(CATEGORY_TOHAND,
                                   CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
          },
          [](const Call& call) {
            step::AddToHand(call.tp, MysticalSearched(call).Where(aux::NecroValleyFilter()));
          }};
}

// The activation that offers both options, each once per turn for the player by the card's name:
// the first is flagged under the passcode, the second under the passcode plus 1. The flag is
// raised as the option is chosen, so that a negated activation uses it up too.
inline void AddTwoOptionActivation(Card c, Passcode id, const Option& first) {
  Option options[2] = {first, MysticalSearch()};
  auto offered = [id, options](const Call& call, int n) {
    return !Duel::HasFlagEffect(call.tp, id + n) && options[n].available(call);
  };
  auto target = [id, options, offered](const Call& call) {
    bool one = offered(call, 0), two = offered(call, 1);
    if (call.IsProbe()) return one || two;
    int choice =
        Duel::SelectEffect(call.tp, {{one, aux::Stringid(id, 2)}, {two, aux::Stringid(id, 3)}});
    if (choice == 0) return false;
    const Option& option = options[choice - 1];
    call.e.SetLabel(choice);
    call.e.SetCategory(option.category);
    Duel::RegisterFlagEffect(call.tp, id + (choice - 1), RESET_PHASE | PHASE_END);
    option.declare(call);
    return true;
  };
  auto operation = [options](const Call& call) {
    int choice = call.e.GetLabel();
    if (choice == 1 || choice == 2) options[choice - 1].operation(call);
  };
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// If this card is destroyed by an effect of the typhoon Spell: you can Set it.
inline void AddSetAgain(Card c, Passcode id) {
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) {
        return call.re && call.re.GetHandler().IsCode(CARD_MYSTICAL_SPACE_TYPHOON);
      })
      .SetTarget([](const Call& call) {
        Card self = call.Handler();
        if (call.IsProbe()) return self.IsSSetable();
        if (self.IsLocation(LOCATION_GRAVE)) {
          Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE,
                                 {.cards = self, .count = 1, .player = call.tp});
        }
        return true;
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::RelatedSelf(call)) Duel::SSet(call.tp, self);
      })
      .Register();
}

}  // namespace radiant_typhoon
