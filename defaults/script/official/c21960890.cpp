// If this card is Normal or Special Summoned: send 1 Fiend or Zombie Ritual Monster from your hand
// or Deck to the Graveyard, then you can add 1 Ritual Spell from your Deck to your hand. If this
// card is banished: target 1 of your banished Level 4 or lower Fiends or Zombies; Special Summon
// it. Each once per turn.
#include "card_script.h"

namespace c21960890 {

constexpr Passcode id = 21960890;

static bool tgfilter(Card c) {
  return c.IsRace(RACE_FIEND | RACE_ZOMBIE) && c.IsRitualMonster() && c.IsAbleToGrave();
}

static bool thfilter(Card c) { return c.IsRitualSpell() && c.IsAbleToHand(); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(tgfilter));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE,
                              Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(tgfilter));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Query spells = Own(call.tp, LOCATION_DECK).Where(thfilter);
  if (!Duel::IsExistingMatchingCard(spells) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card spell = step::SelectOne(call.tp, HINTMSG_ATOHAND, spells);
  if (!spell) return;
  Duel::BreakEffect();
  Duel::SendtoHand(spell, REASON_EFFECT, call.tp);
  Duel::ConfirmCards(call.Opponent(), spell);
}

static bool spfilter(Card c) {
  return c.IsFaceup() && c.IsLevelBelow(4) && c.IsRace(RACE_FIEND | RACE_ZOMBIE);
}

// This card itself may be the target.
static bool sptg(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(spfilter).Where(step::Summonable(call));
  if (call.IsProbe())
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, banished);
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, banished);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target, call.tp));
  return true;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21960890
