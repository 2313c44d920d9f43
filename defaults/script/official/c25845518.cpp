// Add 1 Level 5 or higher Dragunity monster from your Deck or Graveyard to your hand. You can
// banish this card from your Graveyard, then target 1 monster card in your Spell & Trap Zone that
// is equipped to a Dragunity monster; Special Summon it in Defense Position. You can use each
// effect of this card's name only once per turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c25845518 {

constexpr Passcode id = 25845518;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool thfilter(Card c) {
  return c.IsLevelAbove(5) && dragunity::IsMember(c) && c.IsAbleToHand();
}

static Query found(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(thfilter);
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, found(call));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, found(call)));
}

static Query pieces(const Call& call) {
  return Own(call.tp, LOCATION_SZONE)
      .Where([](Card c) {
        Card body = c.GetEquipTarget();
        return c.IsOriginalType(TYPE_MONSTER) && body && dragunity::IsMember(body);
      })
      .Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, pieces(call));
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, pieces(call));
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, pieces(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  return true;
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp, kInDefense);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c25845518
