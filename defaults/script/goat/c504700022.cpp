// When this card is Tributed for the Tribute Summon or Tribute Set of a Fiend: the player who
// Tributed it Special Summons 1 copy of the named monster from their Deck. If there is none, they
// show their Deck.
#include "families/goat_deck_summons.h"

namespace c504700022 {

// Summons a copy of kSummoned from the Deck when this card is Tributed for a Fiend. Two forced
// triggers share one target function and one operation: spcon covers a face-up Tribute Summon and
// setcon a Tribute Set. The condition that passes has stored the Tributing player in the effect's
// label, and summoner reads it back, so the Deck searched is that player's.
constexpr Passcode id = 504700022;
constexpr Passcode kSummoned = 15653824;

static bool tributed_by_controller(Card c) {
  return c.GetPreviousControler() == c.GetReasonPlayer();
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  // The reason must equal REASON_SUMMON exactly, so a Tribute that carries any further reason flag
  // fails here.
  if (call.r != REASON_SUMMON || !tributed_by_controller(c)) return false;
  call.e.SetLabel(c.GetReasonPlayer());
  Card summoned = c.GetReasonCard();
  return summoned.IsFaceup() && summoned.IsRace(RACE_FIEND);
}

static bool setcon(const Call& call) {
  Card c = call.Handler();
  Card set = call.eg.GetFirst();
  if (!set.IsSummonType(SUMMON_TYPE_TRIBUTE) || !set.GetMaterial().IsContains(c) ||
      !tributed_by_controller(c) || !c.IsReason(REASON_SUMMON)) {
    return false;
  }
  call.e.SetLabel(c.GetReasonPlayer());
  return set.IsRace(RACE_FIEND);
}

static Player summoner(const Call& call) { return call.e.GetLabel<Player>(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, summoner(call), LOCATION_DECK));
}

static void spop(const Call& call) {
  Player player = summoner(call);
  if (!step::HasRoom(player)) return;
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_SPSUMMON);
  goat::SummonOrReveal(call,
                       Own(player, LOCATION_DECK).Where([](Card c) { return c.IsCode(kSummoned); }),
                       {}, /*first=*/true);
}

static void initial_effect(Card c) {
  Effect summon = ForcedTrigger(c, EVENT_BE_MATERIAL)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetCondition(spcon)
                      .SetTarget(sptg)
                      .SetOperation(spop)
                      .Register();
  // A Set monster is face-down, so spcon rejects it. The clone listens for the Set event instead,
  // as a field trigger ranging over every place, because this card is no longer on the field by
  // then.
  summon.Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_F)
      .SetRange(kEveryPlace)
      .SetCode(EVENT_MSET)
      .SetCondition(setcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c504700022
