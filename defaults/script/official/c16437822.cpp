// Target 1 monster equipped with card 75560629: destroy it. When this card goes to the Graveyard
// after resolving, you can shuffle it into the Deck.
#include "card_script.h"

namespace c16437822 {

constexpr Passcode id = 16437822;

constexpr Passcode kEquipCard = 75560629;

static bool desfilter(Card c) {
  return c.GetEquipGroup().IsExists([](Card equip) { return equip.IsCode(kEquipCard); });
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void note_leaving(const Call& call) {
  call.e.SetLabel(call.Handler().IsStatus(STATUS_LEAVE_CONFIRMED));
}

// The watcher notes each departure from the field; a card that came to the Graveyard from
// elsewhere left no such note for this move.
static bool tdcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD) &&
         call.e.GetLabelObject<Effect>().GetLabel() == 1;
}

static bool tdtg(const Call& call) {
  return call.IsProbe() ? call.Handler().IsAbleToDeck()
                        : step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void tdop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE, desfilter)))
      .SetOperation(activate)
      .Register();

  Effect leaving = Watcher(c, EVENT_LEAVE_FIELD_P)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation(note_leaving)
                       .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetLabelObject(leaving)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kEquipCard}}; }

}  // namespace c16437822
