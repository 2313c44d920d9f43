// If this card is Normal or Special Summoned: you can target 1 Dragunity Winged Beast monster you
// control; equip 1 Level 3 or lower Dragunity Dragon monster from your Deck to it.
#include "card_script.h"
#include "families/dragunity.h"

namespace c18060565 {

constexpr Passcode id = 18060565;

static Query bodies(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && dragunity::IsWingedBeast(c);
  });
}

static Query pieces(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(dragunity::IsSmallPiece);
}

static bool eqtg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, bodies(call));
  if (call.IsProbe()) {
    return dragunity::HasEquipRoom(call.tp) && step::CanTarget(call, bodies(call)) &&
           Duel::IsExistingMatchingCard(pieces(call));
  }
  step::Target(call.tp, HINTMSG_FACEUP, bodies(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void eqop(const Call& call) {
  if (!dragunity::HasEquipRoom(call.tp)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card piece = step::SelectOne(call.tp, HINTMSG_EQUIP, pieces(call));
  if (piece && Duel::Equip(call.tp, piece, tc)) dragunity::LimitTo(piece, tc);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c18060565
