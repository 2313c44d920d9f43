// FLIP: you can Special Summon 1 of the first card named here from your Deck. While this card is
// face-up after being flipped, Tindangle monsters you control cannot be destroyed by battle. If
// this card is sent to the Graveyard as Link Material for a Tindangle Link Monster: you can add the
// second card named here from your Deck to your hand, then send 1 Spell or Trap from your Deck to
// the Graveyard. You can use this effect of this card's name only once per turn.
#include "families/tindangle.h"

namespace c11375683 {

constexpr Passcode id = 11375683;
constexpr Passcode kSummoned = 94365540, kSearched = 59490397;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(kSummoned); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summoned(call)); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = Duel::GetFirstMatchingCard(summoned(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool sent_spell_trap(Card c) { return c.IsSpellTrap() && c.IsAbleToGrave(); }

// The searched card, with a second Spell or Trap left in the Deck to send.
static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(sent_spell_trap).Except(c));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call.tp));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0 || !card.IsLocation(LOCATION_HAND)) {
    return;
  }
  Duel::ConfirmCards(call.Opponent(), card);
  Card sent =
      step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(sent_spell_trap));
  if (sent) Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, EVENT_FLIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([](const Call& call) {
        call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
      })
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(tindangle::Is))
      .SetValue(1)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(id); })
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) {
        return call.Handler().IsLocation(LOCATION_GRAVE) && tindangle::SentAsLinkMaterial(call);
      })
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSummoned, kSearched},
          .listed_series = {SET_TINDANGLE}};
}

}  // namespace c11375683
