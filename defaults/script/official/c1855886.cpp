// If this card is sent to the Graveyard: you can add 1 Vendread Spell or Trap from your Deck to
// your hand. Once per turn by name. If a monster on the field is Tributed, while this card is in
// your Graveyard: you can banish 1 other Zombie monster from your field or Graveyard; Special
// Summon this card, and while it is face-up in the Monster Zone you cannot Special Summon monsters,
// except Vendread monsters. Once per turn by name.
#include "families/vendread.h"

namespace c1855886 {

constexpr Passcode id = 1855886;

static bool searched(Card c) { return vendread::Is(c) && c.IsSpellTrap(); }

static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([](Card c) { return c.IsPreviousLocation(LOCATION_MZONE); });
}

static Query fuel(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE)
      .Except(call.Handler())
      .Where([tp = call.tp](Card c) {
        return vendread::IsZombie(c) && c.IsAbleToRemoveAsCost() &&
               aux::SpElimFilter(c, {.faceup = true}) && Duel::GetMZoneCount(tp, c) > 0;
      });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fuel(call));
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, fuel(call));
  return card && Duel::Remove(card, POS_FACEUP, REASON_COST) > 0;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card c = call.Handler();
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CANNOT_DISABLE)
      .SetAbsoluteRange(call.tp, Side::You)
      .SetTarget([](Effect, Card monster) { return !vendread::Is(monster); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(c);
}

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(searched).Where(&Card::IsAbleToHand);
}

static bool searchtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call), PLAYER_0);
}

static void searchop(const Call& call) { step::AddToHand(call.tp, searchable(call)); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(searchtg)
      .SetOperation(searchop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VENDREAD}};
}

}  // namespace c1855886
