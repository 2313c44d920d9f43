// When this card is activated: you can add 1 Libromancer monster from your Deck to your hand that
// does not share its name with a face-up card you control. You can activate only 1 card of this
// name per turn. You can Ritual Summon 1 Libromancer Ritual Monster by Tributing monsters whose
// Levels total its Level or more.
#include "families/libromancer.h"

namespace c18890039 {

constexpr Passcode id = 18890039;

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Player tp = call.tp;
  Query searched = Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return libromancer::Is(c) && c.IsMonster() && c.IsAbleToHand() &&
           !Duel::IsExistingMatchingCard(
               Own(tp, LOCATION_ONFIELD).Where(aux::FaceupFilter([code = c.GetCode()](Card other) {
                 return other.IsCode(code);
               })));
  });
  step::OfferToHand(tp, aux::Stringid(id, 0), searched);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  Ritual::CreateProc(c, {.lvtype = RITPROC_GREATER, .filter = libromancer::Is})
      .SetDescription(aux::Stringid(id, 1))
      .SetType(EFFECT_TYPE_IGNITION)
      .SetRange(LOCATION_FZONE)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIBROMANCER}};
}

}  // namespace c18890039
