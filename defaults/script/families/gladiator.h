// What the Gladiator cards share: the Gladiator Beast summon, its mark, and the rotation at the end
// of the Battle Phase.
#pragma once

#include "card_script.h"

namespace gladiator {

// A Special Summon by a Gladiator Beast effect passes a value of 100 to 149 as its summon type,
// which aux::gbspcon reads back.
inline SummonType BeastSummon(int value) { return static_cast<SummonType>(value); }

inline SummonOptions BeastSummonOptions(int value) { return {.type = BeastSummon(value)}; }

// The mark of a monster Special Summoned by a Gladiator Beast effect: a flag under its own
// original code, until it leaves the field, is turned face-down or is negated.
inline void Mark(Card monster, int reset_count) {
  monster.RegisterFlagEffect(monster.GetOriginalCode(), RESET_EVENT | RESETS_STANDARD_DISABLE,
                             {.reset_count = reset_count});
}

struct Rotation {
  StringId description;
  Archetype replacement;  // what may come out of the Deck
  int value;              // the summon type of the Gladiator Beast summon
  bool counts_own_zone;   // the probe counts the zone that this card frees
  int mark_reset_count;
};

// At the end of the Battle Phase, if this card battled: shuffle it into the Deck, and Special
// Summon a card of the set, of another name, from the Deck.
inline void AddRotation(Card c, Passcode id, const Rotation& rotation) {
  auto replacements = [id, rotation](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where([id, rotation, call](Card card) {
      return card.IsSetCard(rotation.replacement) && !card.IsCode(id) &&
             card.IsCanBeSpecialSummoned(call.e, call.tp, BeastSummonOptions(rotation.value));
    });
  };
  auto target = [rotation, replacements](const Call& call) {
    if (call.IsProbe()) {
      bool room = rotation.counts_own_zone ? Duel::GetMZoneCount(call.tp, call.Handler()) > 0
                                           : Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1;
      return room && Duel::IsExistingMatchingCard(replacements(call));
    }
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  };
  auto operation = [rotation, replacements](const Call& call) {
    if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
    Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, replacements(call));
    if (!card) return;
    if (Duel::SpecialSummon(card, call.tp, {.type = BeastSummon(rotation.value), .to = call.tp}) >
        0)
      Mark(card, rotation.mark_reset_count);
  };
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(rotation.description)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition([](const Call& call) { return call.Handler().GetBattledGroupCount() > 0; })
      .SetCost(Cost::SelfToDeck)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// Summoned from the Extra Deck only by shuffling the monsters that it lists, on the player's field,
// back into the Deck; once out of the Extra Deck, other effects may summon it.
inline void AddContactByReturn(Card c) {
  auto pool = [](Player tp) {
    return Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD).Where([](Card card) {
      return card.IsMonster() && card.IsAbleToDeckOrExtraAsCost();
    }));
  };
  auto dispose = [](const Call& call, const Group& materials, Card) {
    Duel::ConfirmCards(call.Opponent(), materials);
    Duel::SendtoDeck(materials, SEQ_DECKSHUFFLE, REASON_COST | REASON_MATERIAL);
  };
  Fusion::AddContactProc(c, pool, dispose,
                         [](Effect e) { return !e.GetHandler().IsLocation(LOCATION_EXTRA); });
}

}  // namespace gladiator
