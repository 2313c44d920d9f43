// When you activate the effect of a Lunalight monster: you can Special Summon this card from your
// hand, then, if your opponent has activated a card or effect this turn, you can add 1 of the
// listed Fusion Spell from your Deck or Graveyard to your hand. You can use this effect of this
// card's name only once per turn.
// If this card is sent to the Graveyard by a card effect: you can Special Summon 1 Lunalight card,
// except a Level 5 one, from your face-up Extra Deck or your Graveyard, but it cannot activate its
// effects. You can use this effect of this card's name only once per turn.
#include "families/lunalight.h"

namespace c11876803 {

constexpr Passcode id = 11876803;

// Whether the opponent had activated something this turn when the link was activated.
struct Opened {
  bool extra_effect = false;
};

static bool spcon(const Call& call) {
  return call.rp == call.tp && call.re.IsMonsterEffect() && call.re.IsCardSetcode(SET_LUNALIGHT);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  call.e.GetChainData<Opened>().extra_effect =
      Duel::GetCustomActivityCount(id, call.Opponent(), ACTIVITY_CHAIN) > 0;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                 CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call) || !call.e.GetChainData<Opened>().extra_effect) return;
  Group spells = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
          .Where([](Card c) { return lunalight::IsPolymerization(c) && c.IsAbleToHand(); })
          .Where(aux::NecroValleyFilter()));
  if (spells.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card spell = step::SelectOne(call.tp, HINTMSG_ATOHAND, spells);
  if (!spell) return;
  if (spell.IsLocation(LOCATION_GRAVE)) Duel::HintSelection(spell);
  Duel::BreakEffect();
  Duel::SendtoHand(spell, REASON_EFFECT);
  if (spell.IsPreviousLocation(LOCATION_DECK)) Duel::ConfirmCards(call.Opponent(), spell);
}

static bool recon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static Query revived(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE)
      .Where([e = call.e, tp = call.tp, room](Card c) {
        if (!lunalight::Is(c) || c.IsLevel(5) || !c.IsFaceup() ||
            !c.IsCanBeSpecialSummoned(e, tp)) {
          return false;
        }
        if (c.IsLocation(LOCATION_EXTRA)) return Duel::GetLocationCountFromEx(tp, {}, c) > 0;
        return room;
      });
}

static bool retg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, revived(call), PLAYER_0);
}

static void reop(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revived(call)));
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
        .SetDescription(aux::SystemString(3302))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(monster);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN, [](Effect, Player, int) { return false; });

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(recon)
      .SetTarget(retg)
      .SetOperation(reop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c11876803
